#pragma once

#include "storage/DatabaseLocation.h"

#include <QString>
#include <QStringList>

class DatabaseError;
class StepGate;

namespace Firebird {
class IAttachment;
}

// The one connection to the program's database in SQL dialect 1: a file opened by the embedded
// engine, or a database on a Firebird server. Texts travel as UTF-8 and the engine converts them
// to the database's character set.
class Database
{
public:
    explicit Database(const DatabaseLocation &location);
    // The embedded engine's file.
    Database(const QString &fileName, const QString &user, const QString &password);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the connection unless it is open already; raises DatabaseError when that fails, for a
    // server with a message naming it and the reason.
    void open();
    // Closes the connection; never raises.
    void close();
    // Closes the connection and keeps it closed: the program is ending, and a statement that still
    // comes raises DatabaseError instead of opening it again.
    void closeForGood();
    bool isConnected() const { return m_attachment != nullptr; }

    // Why the connection is not open: the engine's message from the last failed open or create, or
    // from ending the connection. Empty once the connection has opened.
    const QString &lastFailure() const { return m_lastFailure; }

    // Creates the file (dialect 1, character set WIN1252) and runs the definitions, each in a
    // transaction of its own, leaving the connection open. An existing file is never replaced:
    // creating over it raises DatabaseError. When a definition fails, the new file is removed.
    void create(const QStringList &definitions);

    const DatabaseLocation &location() const { return m_location; }
    // The file, or the database's path or alias on the server.
    const QString &fileName() const { return m_location.database; }

    // The open connection, for the queries and transactions of the database layer.
    Firebird::IAttachment *attachment() const { return m_attachment; }

    // Raises an error of a statement on this connection again. When the connection was lost, it is
    // dropped first, so that the next statement connects anew, and the message names the server.
    [[noreturn]] void reportFailure(const DatabaseError &error);
    // Forgets a connection the engine has ended (the error says so), so that the next statement
    // opens a new one.
    void dropLostConnection(const DatabaseError &error);

    // The gate of the step that runs now on the database's thread; none outside a step.
    void setStepGate(StepGate *gate) { m_stepGate = gate; }
    // Before a statement: raises StepGate::GivenUp when the step running now was given up.
    void checkStep() const;
    // Before a commit: raises StepGate::GivenUp when the step was given up; a commit that writes can
    // no longer be given up.
    void enterCommit(bool writes) const;

private:
    DatabaseLocation m_location;
    Firebird::IAttachment *m_attachment = nullptr;
    QString m_lastFailure;
    bool m_closedForGood = false;
    StepGate *m_stepGate = nullptr;
};
