#pragma once

#include "app/Services.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>

// A program folder of its own in a temporary folder, with the test doubles of the outside world.
// By default its data folder holds an empty program database, as after the first run.
struct TestEnvironment
{
    enum Start { WithDatabase, NoDatabase };

    explicit TestEnvironment(Start start = WithDatabase);

    // Data/R5BTDB.FDB in the program folder.
    QString databaseFile() const;

    QTemporaryDir folder;
    ScriptedPrompter prompter;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    Services services;
};
