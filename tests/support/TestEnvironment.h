#pragma once

#include "app/Services.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"

#include <QTemporaryDir>

// A program folder of its own in a temporary folder, with the test doubles of the outside world.
struct TestEnvironment
{
    TestEnvironment();

    QTemporaryDir folder;
    ScriptedPrompter prompter;
    ManualTimeSource time;
    RecordingSoundPlayer sound;
    Services services;
};
