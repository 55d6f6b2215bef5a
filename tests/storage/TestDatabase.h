#pragma once

#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/ProgramSchema.h"
#include "storage/Query.h"
#include "support/EmptyDatabase.h"

#include <QTemporaryDir>

// A temporary folder holding a new database with the program's tables, open.
struct TestDatabase
{
    TestDatabase()
    {
        if (!EmptyDatabase::copyTo(fileName()))
            qFatal("The empty database could not be copied to %s", qPrintable(fileName()));
        database.open();
    }

    QString fileName() const { return folder.path() + QStringLiteral("/R5BTDB.FDB"); }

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

    QTemporaryDir folder;
    Database database{folder.path() + QStringLiteral("/R5BTDB.FDB"), DatabaseSettings::user(),
                      QStringLiteral("pondwater")};
};
