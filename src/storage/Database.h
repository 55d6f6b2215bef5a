#pragma once

#include <QString>
#include <QStringList>

class DatabaseError;

namespace Firebird {
class IAttachment;
}

// The one connection to a database file, opened by the embedded engine in SQL dialect 1. Texts
// travel as UTF-8 and the engine converts them to the database's character set.
class Database
{
public:
    Database(const QString &fileName, const QString &user, const QString &password);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the connection unless it is open already; raises DatabaseError when that fails.
    void open();
    // Closes the connection; never raises.
    void close();
    // Closes the connection and keeps it closed: the program is ending, and a statement that still
    // comes raises DatabaseError instead of opening it again.
    void closeForGood();
    bool isConnected() const { return m_attachment != nullptr; }

    // When the error says that the engine has ended the connection, forgets that connection, so that
    // the next statement opens a new one, and returns true.
    bool dropIfLost(const DatabaseError &error);

    // Why the connection is not open: the engine's message from the last failed open or create, or
    // from ending the connection. Empty once the connection has opened.
    const QString &lastFailure() const { return m_lastFailure; }

    // Creates the file (dialect 1, character set WIN1252) and runs the definitions, each in a
    // transaction of its own, leaving the connection open. An existing file is never replaced:
    // creating over it raises DatabaseError. When a definition fails, the new file is removed.
    void create(const QStringList &definitions);

    const QString &fileName() const { return m_fileName; }

    // The open connection, for the queries and transactions of the database layer.
    Firebird::IAttachment *attachment() const { return m_attachment; }

private:
    QString m_fileName;
    QString m_user;
    QString m_password;
    Firebird::IAttachment *m_attachment = nullptr;
    QString m_lastFailure;
    bool m_closedForGood = false;
};
