#pragma once

#include "core/clock/ClockSnapshot.h"
#include "core/entrants/Entrant.h"
#include "core/structure/Level.h"
#include "core/structure/TournamentSettings.h"

#include <QList>
#include <QString>

#include <array>

// Everything needed to carry on a running tournament after the program ended unexpectedly.
struct JournalContents
{
    QString name;
    qint32 levelMinutes = 0;
    qint32 pauseMinutes = 0;
    qint32 buyIn = 0;
    qint32 prizeMoney = 0;
    qint32 players = 0;
    qint32 prizeTotal = 0;
    qint32 startingChips = 0;
    qint32 rebuyChips = 0;
    qint32 addOnChips = 0;
    std::array<qint32, TournamentSettings::places> percentages{};
    std::array<QString, TournamentSettings::places> placeAmounts;
    QList<Level> levels;
    QList<Entrant> entrants;
    qint32 nextPlace = 0;
    ClockSnapshot clock;
    // Wall-clock date-time of the writing, days since 30 December 1899.
    double written = 0.0;

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};
