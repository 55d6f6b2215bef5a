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

} // namespace

Transaction::Transaction(Database &database, Access access)
    : m_database(database)
{
    m_database.open();
    m_transaction = guarded([this, access](Firebird::ThrowStatusWrapper *status) {
        if (access == Access::ReadOnly)
            return m_database.attachment()->startTransaction(status, sizeof readOnly, readOnly);
        return m_database.attachment()->startTransaction(status, sizeof readWrite, readWrite);
    });
}

Transaction::~Transaction()
{
    if (!m_transaction)
        return;
    try {
        guarded([this](Firebird::ThrowStatusWrapper *status) { m_transaction->rollback(status); });
    } catch (const DatabaseError &) {
        // The connection is gone; the engine has dropped the transaction with it.
        m_transaction->release();
    }
}

void Transaction::commit()
{
    if (!m_transaction)
        throw DatabaseError(DatabaseError::engineClass, QStringLiteral("The transaction has already ended"));
    guarded([this](Firebird::ThrowStatusWrapper *status) { m_transaction->commit(status); });
    m_transaction = nullptr;
}
