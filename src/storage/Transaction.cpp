#include "storage/Transaction.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/FirebirdApi.h"

using FirebirdApi::guarded;

namespace {

const unsigned char readWrite[]
    = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};
const unsigned char readOnly[]
    = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};

Firebird::ITransaction *start(Database &database, Transaction::Access access)
{
    database.open();
    return guarded([&database, access](Firebird::ThrowStatusWrapper *status) {
        if (access == Transaction::Access::ReadOnly)
            return database.attachment()->startTransaction(status, sizeof readOnly, readOnly);
        return database.attachment()->startTransaction(status, sizeof readWrite, readWrite);
    });
}

} // namespace

Transaction::Transaction(Database &database, Access access)
    : m_database(database)
{
    try {
        m_transaction = start(m_database, access);
    } catch (const DatabaseError &error) {
        // The engine ended the connection while it lay idle. Nothing has run on it in this
        // transaction, so a new connection can take its place.
        if (!m_database.dropIfLost(error))
            throw;
        m_transaction = start(m_database, access);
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
        m_database.dropIfLost(error);
    }
}

void Transaction::commit()
{
    if (!m_transaction)
        throw DatabaseError(DatabaseError::engineClass, QStringLiteral("The transaction has already ended"));
    try {
        guarded([this](Firebird::ThrowStatusWrapper *status) { m_transaction->commit(status); });
    } catch (const DatabaseError &error) {
        m_database.dropIfLost(error);
        throw;
    }
    m_transaction = nullptr;
}
