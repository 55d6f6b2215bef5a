#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// An error of the database layer: the class name and message the class-and-message report shows.
class DatabaseError : public std::exception
{
public:
    // Errors raised by the database engine.
    static inline const QLatin1String engineClass{"EDatabaseError"};
    // A column value that cannot be read as the asked type.
    static inline const QLatin1String conversionClass{"EConvertError"};

    // `connectionLost`: the engine has ended the connection (it was shut down, or the connection was
    // cut), so the connection must not be used again.
    DatabaseError(const QString &className, const QString &message, bool connectionLost = false);

    const QString &className() const { return m_className; }
    const QString &message() const { return m_message; }
    bool isConnectionLost() const { return m_connectionLost; }
    const char *what() const noexcept override;

private:
    QString m_className;
    QString m_message;
    bool m_connectionLost;
    QByteArray m_what;
};
