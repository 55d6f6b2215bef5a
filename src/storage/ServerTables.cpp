/*
 * Prepares a server database for a starting station: it opens the connection, makes the program's
 * tables when the database has none, and then checks the tables' shape. Before each try at making
 * the tables, it checks the database's character set and dialect. Failed tries are repeated with
 * doubling pauses, since several stations may try at once. Each failure raised here is a
 * DatabaseError whose message names the server and the database.
 */
#include "storage/ServerTables.h"

#include "storage/Database.h"
#include "storage/DatabaseError.h"
#include "storage/ProgramSchema.h"
#include "storage/ProgramTableLayout.h"
#include "storage/Query.h"
#include "storage/Transaction.h"

namespace {

QString databaseName(const Database &database)
{
    return QStringLiteral("The database %1 on the server %2")
        .arg(database.location().database, database.location().server);
}

bool hasNoTables(Database &database)
{
    // rdb$relations holds tables and views alike; a system flag of 0 or NULL marks a user
    // relation.
    Query query(database, QStringLiteral("select count(*) as n from rdb$relations "
                                         "where coalesce(rdb$system_flag, 0) = 0"));
    query.open();
    return query.integer(QStringLiteral("n")) == 0;
}

// The tables take the database's default character set and the connection's dialect; a database
// made otherwise would hold texts the program's checks do not fit.
void checkMadeForTheProgram(Database &database)
{
    Query query(database, QStringLiteral("select trim(d.rdb$character_set_name) as character_set, "
                                         "m.mon$sql_dialect as dialect from rdb$database d cross join mon$database m"));
    query.open();
    // A NULL default character set is reported as NONE, so the error message still names one.
    const QString characterSet = query.isNull(QStringLiteral("character_set"))
                                     ? QStringLiteral("NONE")
                                     : query.text(QStringLiteral("character_set"));
    if (characterSet != QLatin1String("WIN1252"))
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("%1 was made with the character set %2; the program's tables need a "
                                           "database made with DEFAULT CHARACTER SET WIN1252.")
                                .arg(databaseName(database), characterSet));
    const qint32 dialect = query.integer(QStringLiteral("dialect"));
    if (dialect != 1)
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("%1 was made in SQL dialect %2; the program needs a database made in "
                                           "dialect 1 (SET SQL DIALECT 1 before CREATE DATABASE).")
                                .arg(databaseName(database))
                                .arg(dialect));
}

// In one transaction, so that a station never sees some of the tables without the others.
void createTables(Database &database)
{
    Transaction transaction(database);
    // Any definition that throws skips the commit, so no tables are committed unless all of them
    // are.
    for (const QString &definition : sharedProgramSchema())
        Query(transaction, definition).execute();
    transaction.commit();
}

} // namespace

void openServerDatabase(Database &database, const RetryPause &pause)
{
    database.open();
    std::chrono::milliseconds wait{100};
    // The condition is checked before every try, so once another station's tables are visible the
    // loop ends without making any; after this station's own success it ends the same way.
    for (int attempt = 1; hasNoTables(database); ++attempt) {
        // A database of the wrong character set or dialect fails at once, with no retry.
        checkMadeForTheProgram(database);
        try {
            createTables(database);
        } catch (const DatabaseError &error) {
            // Another station may be making the same tables right now; once it is done, they are there.
            if (attempt == tableCreationAttempts)
                throw DatabaseError(error.className(),
                                    QStringLiteral("%1 has no tables, and the program could not make them: %2")
                                        .arg(databaseName(database), error.message()),
                                    error.kind());
            pause(wait);
            wait *= 2;
        }
    }
    // Runs both for tables just made and for tables found in place.
    const QStringList problems = programTableProblems(database);
    if (!problems.isEmpty())
        throw DatabaseError(DatabaseError::engineClass,
                            QStringLiteral("%1 holds tables of another shape than the program's: %2.")
                                .arg(databaseName(database), problems.join(QStringLiteral("; "))));
}
