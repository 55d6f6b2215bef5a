/*
 * Holds the one Firebird attachment for a location, opening it on demand, closing it, or creating
 * a new database with its definitions. The engine's failures arrive as DatabaseError. For a server
 * location they are rewritten to name the server and why it failed, and the raw engine text is
 * kept in m_lastFailure. A lost connection is forgotten so that the next open connects again.
 * StepGate hooks let a running step be stopped before a statement or a commit.
 */
#include "storage/Database.h"

#include "storage/DatabaseError.h"
#include "storage/FirebirdApi.h"
#include "storage/StepGate.h"
#include "storage/Transaction.h"

using FirebirdApi::guarded;
using FirebirdApi::Ref;

namespace {

enum class Purpose { Attach, Create };

// A server that does not answer is given up after this long, not after the system's own minutes.
constexpr int connectTimeoutSeconds = 10;

// Only the provider the location needs is asked: the in-process engine for a file, so that no
// server is tried first and none is needed; the network client for a server.
Ref<Firebird::IXpbBuilder> connectionParameters(Firebird::ThrowStatusWrapper *status, Purpose purpose,
                                                const DatabaseLocation &location)
{
    // Settings go into a database parameter block. Texts are passed as UTF-8, and the dialect is 1
    // for both attach and create.
    Ref<Firebird::IXpbBuilder> parameters(
        FirebirdApi::master()->getUtilInterface()->getXpbBuilder(status, Firebird::IXpbBuilder::DPB, nullptr, 0));
    parameters->insertString(status, isc_dpb_config,
                             location.isServer() ? "Providers = Remote" : "Providers = Engine12");
    parameters->insertString(status, isc_dpb_user_name, location.user.toUtf8().constData());
    parameters->insertString(status, isc_dpb_password, location.password.toUtf8().constData());
    parameters->insertString(status, isc_dpb_lc_ctype, "UTF8");
    parameters->insertInt(status, isc_dpb_sql_dialect, 1);
    // The character set is given only when creating; an attach uses whatever the database already
    // has.
    if (purpose == Purpose::Create)
        parameters->insertString(status, isc_dpb_set_db_charset, "WIN1252");
    // A file has no network, so the timeout is set only for a server.
    if (location.isServer())
        parameters->insertInt(status, isc_dpb_connect_timeout, connectTimeoutSeconds);
    return parameters;
}

Firebird::IAttachment *connect(Purpose purpose, const DatabaseLocation &location)
{
    return guarded([&](Firebird::ThrowStatusWrapper *status) {
        const auto parameters = connectionParameters(status, purpose, location);
        Ref<Firebird::IProvider> dispatcher(FirebirdApi::master()->getDispatcher());
        const QByteArray name = location.connectionString();
        const unsigned length = parameters->getBufferLength(status);
        // createDatabase and attachDatabase take the same parameter buffer and differ only in
        // whether the file must be new.
        if (purpose == Purpose::Create)
            return dispatcher->createDatabase(status, name.constData(), length, parameters->getBuffer(status));
        return dispatcher->attachDatabase(status, name.constData(), length, parameters->getBuffer(status));
    });
}

QString lostConnectionReason(const DatabaseError &error)
{
    switch (error.kind()) {
    case DatabaseError::Kind::ConnectionFailed:
        return QStringLiteral("no connection could be made (refused or not answered)");
    case DatabaseError::Kind::HostNotFound:
        return QStringLiteral("host not found");
    case DatabaseError::Kind::ServerShutDown:
        return QStringLiteral("the server or the database is shut down");
    // NetworkError, like any other kind, falls through to the generic phrase.
    default:
        return QStringLiteral("network error");
    }
}

// Why a server's database could not be opened, naming the server and never the password.
DatabaseError serverOpenError(const DatabaseLocation &location, const DatabaseError &error)
{
    // The three messages cover an unreachable server, refused credentials, and any other engine
    // message. The password is never placed in any of them.
    QString message;
    if (error.isConnectionLost())
        message = QStringLiteral("The database server %1 cannot be reached: %2.")
                      .arg(location.server, lostConnectionReason(error));
    else if (error.kind() == DatabaseError::Kind::LoginRejected)
        message = QStringLiteral("The database server %1 did not accept the user %2 with the password given.")
                      .arg(location.server, location.user);
    else
        message = QStringLiteral("The database server %1 could not open the database %2: %3")
                      .arg(location.server, location.database, error.message());
    // The engine's class and kind are kept, so isConnectionLost and conflict checks give the same
    // answer on the rewritten error.
    return DatabaseError(error.className(), message, error.kind());
}

} // namespace

Database::Database(const DatabaseLocation &location)
    : m_location(location)
{
}

Database::Database(const QString &fileName, const QString &user, const QString &password)
    : Database(DatabaseLocation::embedded(fileName, user, password))
{
}

Database::~Database()
{
    // Closing never raises, so destruction cannot throw.
    close();
}

void Database::open()
{
    // A second call does nothing while the connection is open.
    if (m_attachment)
        return;
    if (m_closedForGood)
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("The database is closed: the program is ending"));
    // A badly formed server setting is rejected before any connection is attempted.
    const QString problem = m_location.problem();
    if (!problem.isEmpty())
        throw DatabaseError(DatabaseError::engineClass, problem);
    try {
        m_attachment = connect(Purpose::Attach, m_location);
    } catch (const DatabaseError &error) {
        // The engine's own message is recorded even when a server's error is rewritten before it
        // is raised.
        m_lastFailure = error.message();
        if (m_location.isServer())
            throw serverOpenError(m_location, error);
        throw;
    }
    m_lastFailure.clear();
}

void Database::close()
{
    if (!m_attachment)
        return;
    // The member is cleared before detaching, so the object counts as closed even if detach
    // throws.
    Firebird::IAttachment *attachment = m_attachment;
    m_attachment = nullptr;
    try {
        guarded([attachment](Firebird::ThrowStatusWrapper *status) { attachment->detach(status); });
    } catch (const DatabaseError &) {
        // Still busy (a transaction open): dropping our reference ends the connection all the same.
        attachment->release();
    }
}

void Database::closeForGood()
{
    m_closedForGood = true;
    close();
}

void Database::create(const QStringList &definitions)
{
    // Any open connection is ended first, because m_attachment is about to be replaced.
    close();
    try {
        m_attachment = connect(Purpose::Create, m_location);
    } catch (const DatabaseError &error) {
        m_lastFailure = error.message();
        throw;
    }
    try {
        // Each definition is committed in its own transaction, so later definitions can use the
        // objects made by earlier ones. An empty list just creates the file and leaves it open.
        for (const QString &definition : definitions) {
            Transaction transaction(*this);
            guarded([&](Firebird::ThrowStatusWrapper *status) {
                // A length of 0 means the statement text ends at its terminating zero byte; the 1
                // is the SQL dialect.
                m_attachment->execute(status, transaction.handle(), 0, definition.toUtf8().constData(), 1, nullptr,
                                      nullptr, nullptr, nullptr);
            });
            transaction.commit();
        }
    } catch (const DatabaseError &error) {
        m_lastFailure = error.message();
        // The half-built database is dropped, and if dropping fails, the reference is released.
        // The original error is then raised again rather than the drop's error.
        Firebird::IAttachment *attachment = m_attachment;
        m_attachment = nullptr;
        try {
            guarded([attachment](Firebird::ThrowStatusWrapper *status) { attachment->dropDatabase(status); });
        } catch (const DatabaseError &) {
            attachment->release();
        }
        throw;
    }
    m_lastFailure.clear();
}

void Database::reportFailure(const DatabaseError &error)
{
    // An error that did not lose the connection is raised unchanged, and the connection is kept.
    if (!error.isConnectionLost())
        throw error;
    dropLostConnection(error);
    // For a file the engine's error is raised as it came. For a server the message is rewritten to
    // name the server, and the class and kind are kept.
    if (!m_location.isServer())
        throw error;
    throw DatabaseError(error.className(),
                        QStringLiteral("The connection to the database server %1 was lost: %2.")
                            .arg(m_location.server, lostConnectionReason(error)),
                        error.kind());
}

// The engine's side of the connection is gone; statements and transactions still held by callers
// fail by themselves and let go of their handles when they end. Detaching a connection that the
// engine has ended may wait on the engine without end; dropping our reference frees it all the same.
void Database::dropLostConnection(const DatabaseError &error)
{
    // A connection already dropped keeps the failure message it was dropped with.
    if (!m_attachment)
        return;
    m_lastFailure = error.message();
    m_attachment->release();
    m_attachment = nullptr;
}

void Database::checkStep() const
{
    // Outside a step no gate is set, and both checks do nothing.
    if (m_stepGate)
        m_stepGate->check();
}

void Database::enterCommit(bool writes) const
{
    if (m_stepGate)
        m_stepGate->enterCommit(writes);
}
