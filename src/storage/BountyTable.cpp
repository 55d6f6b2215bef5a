/*
 * Checks for the RESULT_BOUNTY table in Firebird's relation catalogue and creates it in a
 * transaction of its own when it is missing. A failed create is turned into a message for the
 * caller unless the table has appeared meanwhile.
 */
#include "storage/BountyTable.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

QString BountyTable::definition()
{
    return QStringLiteral("CREATE TABLE RESULT_BOUNTY ("
                          " TOURNAMENT_ID INTEGER NOT NULL,"
                          " PLAYER_ID INTEGER NOT NULL,"
                          " BOUNTY_KNOCKOUTS INTEGER NOT NULL,"
                          " BOUNTY_WON INTEGER NOT NULL,"
                          " PRIMARY KEY (TOURNAMENT_ID, PLAYER_ID))");
}

bool BountyTable::present(Database &database)
{
    Query query(database, QStringLiteral("select count(*) as n from rdb$relations "
                                         "where rdb$relation_name = 'RESULT_BOUNTY'"));
    query.open();
    // The count is 1 when the table exists and 0 when it does not, because relation names are
    // unique in the catalogue.
    return query.integer(QStringLiteral("n")) == 1;
}

QString BountyTable::prepare(Database &database)
{
    // This check sits outside the try, so a database that cannot be read raises DatabaseError to
    // the caller instead of producing a message.
    if (present(database))
        return QString();
    try {
        Transaction transaction(database);
        Query(transaction, definition()).execute();
        transaction.commit();
    } catch (const DatabaseError &error) {
        // Another station may have made it at the same moment.
        if (present(database))
            return QString();
        return QStringLiteral("This database has no table for bounties, and it could not be made: %1")
            .arg(error.message());
    }
    return QString();
}
