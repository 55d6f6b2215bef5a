#pragma once

#include "core/TimeSource.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The tournament being run.
struct TTournament
{
    QString tournamentName;
    qint32 tournamentId = 0;
    qint32 tournamentBuyIn = 0;
    qint32 tournamentPlayers = 0;
    double tournamentStart = 0.0;
    double tournamentEnd = 0.0;
    qint32 tournamentPriceTotal = 0;
};

// One level as the clock holds it; blinds are the texts of the level grid's cells. Its start and end
// are moments of the monotonic clock, so that moving the wall clock leaves the level its minutes.
struct TLevel
{
    qint32 currentLevel = 0;
    qint32 levelMinutes = 0;
    TimeSource::Instant levelStart;
    TimeSource::Instant levelEnd;
    QString ante;
    QString smallBlind;
    QString bigBlind;
    bool pauseAfter = false;
};

// One entrant of the running tournament.
struct TPlayer
{
    QString playerId;
    QString nickname;
    QString firstName;
    QString lastName;
    QString email;
    qint32 place = 0;
    qint32 spent = 0;
    QString won;
};

// State shared by the subsystems that the main window's controls do not hold.
struct Workspace
{
    bool databaseConnected = false;
    TLevel currentLevelRecord;
    TLevel nextLevelRecord;
    // Moments of the monotonic clock, as the level's.
    TimeSource::Instant manualPauseStart;
    TimeSource::Instant scheduledPauseStart;
    TimeSource::Instant scheduledPauseEnd;
    QString dataDirectory;
    TTournament tournament;
    qint32 nextPlace = 0;
    bool tournamentRunning = false;
    QList<TPlayer> entrants;
};
