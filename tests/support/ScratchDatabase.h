#pragma once

#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "support/EmptyDatabase.h"

#include <QTemporaryDir>

// The program's database with its tables and nothing in them, in a temporary folder of its own.
struct ScratchDatabase
{
    ScratchDatabase() { database.open(); }

    QString path() const { return folder.path() + QStringLiteral("/R5BTDB.FDB"); }

    QTemporaryDir folder;
    const bool copied = EmptyDatabase::copyTo(path());
    Database database{path(), DatabaseSettings::user(), QStringLiteral("pondwater")};
};
