/*
 * Wraps one Firebird transaction on the database's attachment, read-only or read-write by
 * parameter block, both read committed with record versions and no wait. The constructor checks
 * the step first, then starts, retrying once when a connection that was already open proves lost.
 * commit passes the step gate before the engine commits, and the destructor rolls back whatever
 * was not committed.
 */
#include "storage/Transaction.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/FirebirdApi.h"

using FirebirdApi::guarded;

namespace {

const unsigned char readWrite[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                   isc_tpb_nowait};
const unsigned char readOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version,
                                  isc_tpb_nowait};

} // namespace

Transaction::Transaction(Database &database, Access access)
    : m_database(database)
    , m_access(access)
{
    // Checked before anything is opened, so a given-up step raises without touching the
    // connection.
    m_database.checkStep();
    // Taken before start(): a connection opened by this very call that then fails is not retried.
    const bool wasConnected = m_database.isConnected();
    try {
        start(access);
    } catch (const DatabaseError &error) {
        // A connection that died since its last use (the server restarted, say) is made anew once:
        // nothing has been done in this transaction yet.
        if (!wasConnected || !error.isConnectionLost())
            throw;
        start(access);
    }
}

Transaction::~Transaction()
{
    if (!m_transaction)
        return;
    try {
        guarded([this](Firebird::ThrowStatusWrapper *status) { m_transaction->rollback(status); });
    } catch (const DatabaseError &error) {
        // The connection is gone; the engine has dropped the transaction with it.
        m_transaction->release();
        if (error.isConnectionLost())
            m_database.dropLostConnection(error);
    }
}

void Transaction::start(Access access)
{
    m_database.open();
    m_transaction = guarded(m_database, [this, access](Firebird::ThrowStatusWrapper *status) {
        if (access == Access::ReadOnly)
            return m_database.attachment()->startTransaction(status, sizeof readOnly, readOnly);
        return m_database.attachment()->startTransaction(status, sizeof readWrite, readWrite);
    });
}

void Transaction::commit()
{
    if (!m_transaction)
        throw DatabaseError(DatabaseError::engineClass, QStringLiteral("The transaction has already ended"));
    m_database.enterCommit(m_access == Access::ReadWrite);
    guarded(m_database, [this](Firebird::ThrowStatusWrapper *status) { m_transaction->commit(status); });
    // Cleared only after a successful commit; when commit raises, the handle stays and the
    // destructor rolls it back.
    m_transaction = nullptr;
}
