#pragma once

#include "app/ProgramFolder.h"
#include "app/Services.h"
#include "core/settings/ProgramSettings.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>

// A program folder of its own in a temporary folder, with the test doubles of the outside world.
// By default its data folder holds an empty program database, as after the first run.
struct TestEnvironment
{
    // An empty program database in Data, an empty Data folder, or nothing in the program folder.
    enum Start { WithDatabase, NoDatabase, NoDataFolder };

    explicit TestEnvironment(Start start = WithDatabase);

    // Data/R5BTDB.FDB in the program folder.
    QString databaseFile() const;
    // The services look again for the data folder and the database, after a test has made its own.
    void findFoldersAgain();

    QTemporaryDir folder;
    ScriptedPrompter prompter;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    ProgramFolder programFolder;
    ProgramSettings settings;
    Services services;
};
