#include "storage/Database.h"

#include "storage/DatabaseError.h"
#include "storage/FirebirdApi.h"
#include "storage/Transaction.h"

#include <QFile>

using FirebirdApi::guarded;
using FirebirdApi::Ref;

namespace {

enum class Purpose { Attach, Create };

// Only the in-process engine is asked, so no server is tried first and none is needed.
Ref<Firebird::IXpbBuilder> connectionParameters(Firebird::ThrowStatusWrapper *status, Purpose purpose,
                                                const QString &user, const QString &password)
{
    Ref<Firebird::IXpbBuilder> parameters(
        FirebirdApi::master()->getUtilInterface()->getXpbBuilder(status, Firebird::IXpbBuilder::DPB, nullptr, 0));
    parameters->insertString(status, isc_dpb_config, "Providers = Engine12");
    parameters->insertString(status, isc_dpb_user_name, user.toUtf8().constData());
    parameters->insertString(status, isc_dpb_password, password.toUtf8().constData());
    parameters->insertString(status, isc_dpb_lc_ctype, "UTF8");
    parameters->insertInt(status, isc_dpb_sql_dialect, 1);
    if (purpose == Purpose::Create)
        parameters->insertString(status, isc_dpb_set_db_charset, "WIN1252");
    return parameters;
}

} // namespace

Database::Database(const QString &fileName, const QString &user, const QString &password)
    : m_fileName(fileName)
    , m_user(user)
    , m_password(password)
{
}

Database::~Database()
{
    close();
}

void Database::open()
{
    if (m_attachment)
        return;
    if (m_closedForGood)
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("The database is closed: the program is ending"));
    try {
        m_attachment = guarded([this](Firebird::ThrowStatusWrapper *status) {
            const auto parameters = connectionParameters(status, Purpose::Attach, m_user, m_password);
            Ref<Firebird::IProvider> engine(FirebirdApi::master()->getDispatcher());
            return engine->attachDatabase(status, QFile::encodeName(m_fileName).constData(),
                                          parameters->getBufferLength(status), parameters->getBuffer(status));
        });
    } catch (const DatabaseError &error) {
        m_lastFailure = error.message();
        throw;
    }
    m_lastFailure.clear();
}

void Database::close()
{
    if (!m_attachment)
        return;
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

bool Database::dropIfLost(const DatabaseError &error)
{
    if (!error.isConnectionLost() || !m_attachment)
        return false;
    // Detaching a connection that the engine has ended may wait on the engine without end; dropping
    // our reference frees it all the same.
    m_attachment->release();
    m_attachment = nullptr;
    m_lastFailure = error.message();
    return true;
}

void Database::create(const QStringList &definitions)
{
    close();
    try {
        m_attachment = guarded([this](Firebird::ThrowStatusWrapper *status) {
            const auto parameters = connectionParameters(status, Purpose::Create, m_user, m_password);
            Ref<Firebird::IProvider> engine(FirebirdApi::master()->getDispatcher());
            return engine->createDatabase(status, QFile::encodeName(m_fileName).constData(),
                                          parameters->getBufferLength(status), parameters->getBuffer(status));
        });
    } catch (const DatabaseError &error) {
        m_lastFailure = error.message();
        throw;
    }
    try {
        for (const QString &definition : definitions) {
            Transaction transaction(*this);
            guarded([&](Firebird::ThrowStatusWrapper *status) {
                m_attachment->execute(status, transaction.handle(), 0, definition.toUtf8().constData(), 1, nullptr,
                                      nullptr, nullptr, nullptr);
            });
            transaction.commit();
        }
    } catch (const DatabaseError &error) {
        m_lastFailure = error.message();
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
