#pragma once

#include "core/clock/ClockSnapshot.h"
#include "core/entrants/Entrant.h"
#include "core/structure/Level.h"
#include "core/structure/TournamentSettings.h"

#include <QList>
#include <QString>

// Everything needed to carry on a running tournament after the program ended unexpectedly.
struct JournalContents
{
    TournamentSettings::Values settings;
    QList<Level> levels;
    QList<Entrant> entrants;
    qint32 nextPlace = 0;
    ClockSnapshot clock;
    // Wall-clock date-time of the writing, days since 30 December 1899.
    double written = 0.0;

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};
