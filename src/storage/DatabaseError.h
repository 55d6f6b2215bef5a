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

    // What went wrong, as far as callers act on it: a conflict goes away once the other station's
    // transaction has ended; after a lost connection the next statement connects anew.
    enum class Kind {
        Other,
        // Another transaction holds a row this one needs, or has just stored the same unique key.
        Conflict,
        // The connection could not be made, or was lost:
        ConnectionFailed,
        HostNotFound,
        ServerShutDown,
        NetworkError,
        // The server refused the user name and password.
        LoginRejected,
    };

    DatabaseError(const QString &className, const QString &message, Kind kind = Kind::Other);

    const QString &className() const { return m_className; }
    const QString &message() const { return m_message; }
    Kind kind() const { return m_kind; }
    bool isConnectionLost() const;
    const char *what() const noexcept override;

private:
    QString m_className;
    QString m_message;
    Kind m_kind;
    QByteArray m_what;
};
