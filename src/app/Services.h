#pragma once

#include "storage/DatabaseLocation.h"

#include <QHostAddress>
#include <QString>

class ProgramFolder;
class Prompter;
class SoundPlayer;
class TimeSource;

// The outside world as the program sees it; the program passes the real ones, tests their own.
struct Services
{
    // The data and settings folders of a program folder, and the database its settings name.
    static Services inFolder(const ProgramFolder &folder, Prompter &prompter, TimeSource &time, SoundPlayer &sound);

    Prompter &prompter;
    TimeSource &time;
    SoundPlayer &sound;
    // The data folder, with a trailing separator.
    QString dataFolder;
    DatabaseLocation database;
    // Where the program's settings file is, with a trailing separator.
    QString settingsFolder;
    // Where the live view for players' phones listens: every IPv4 address of the machine, the local network's.
    QHostAddress liveViewAddress = QHostAddress(QHostAddress::AnyIPv4);
};
