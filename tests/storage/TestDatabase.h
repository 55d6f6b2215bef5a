#pragma once

#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/ProgramSchema.h"
#include "storage/Query.h"
#include "support/TestEnvironment.h"

// A temporary program folder whose data folder holds a new database with the program's tables.
struct TestDatabase
{
    TestDatabase() { database.open(); }

    // Cheaper than a new file for each test.
    void emptyTables()
    {
        for (const char *table : {"PLAYER", "TOURNAMENT", "RESULT", "CHIPVALUE"})
            Query(database, QStringLiteral("delete from ") + QLatin1String(table)).execute();
    }

    // The first column of the first row of a select, as an integer.
    qint32 scalar(const QString &select)
    {
        Query query(database, select);
        query.open();
        return query.integer(QStringLiteral("n"));
    }

    TestEnvironment environment;
    Database database{DatabaseSettings::filePath(environment.programFolder.dataFolder()), DatabaseSettings::user(),
                      QStringLiteral("pondwater")};
};
