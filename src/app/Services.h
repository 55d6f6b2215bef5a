#pragma once

#include "storage/DatabaseLocation.h"

#include <QString>
#include <QStringList>

class ProgramFolder;
class ProgramSettings;
class Prompter;
class SoundPlayer;
class TimeSource;

// The outside world as the program sees it; the program passes the real ones, tests their own.
struct Services
{
    // The data folder of a program folder, and the database its settings name.
    static Services inFolder(const ProgramFolder &folder, Prompter &prompter, TimeSource &time, SoundPlayer &sound,
                             ProgramSettings &settings);

    Prompter &prompter;
    TimeSource &time;
    SoundPlayer &sound;
    // The program's settings file, the one way to it.
    ProgramSettings &settings;
    // The data folder, with a trailing separator.
    QString dataFolder;
    DatabaseLocation database;
    // Where the program's plugins are looked for, in this order; each with a trailing separator.
    QStringList pluginFolders;
    // Where the live view for players' phones listens: every IPv4 address of the machine, the local network's.
    QString liveViewAddress = QStringLiteral("0.0.0.0");
};
