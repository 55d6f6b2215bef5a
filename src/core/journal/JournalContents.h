#pragma once

#include "core/clock/ClockSnapshot.h"
#include "core/entrants/Entrant.h"
#include "core/entrants/EntrantHistory.h"
#include "core/structure/Level.h"
#include "core/structure/TournamentSettings.h"
#include "core/tables/SeatingState.h"

#include <QList>
#include <QString>

// Everything needed to carry on a running tournament after the program ended unexpectedly.
struct JournalContents
{
    // One of the chips beside the clock.
    struct Chip
    {
        QString value;
        qint32 color = 0;

        friend bool operator==(const Chip &, const Chip &) = default;
    };

    TournamentSettings::Values settings;
    QList<Level> levels;
    QList<Entrant> entrants;
    qint32 nextPlace = 0;
    ClockSnapshot clock;
    // Every slot in order; none from a journal written before the chips were kept, which leaves the
    // chips as they are.
    QList<Chip> chips;
    // Who sits where and the moves so far; each player known by the entrant's index. Its settings are
    // those of `settings`. Empty from a journal written before the seating was kept.
    SeatingState seating;
    // What Undo can take back, the last action last; none from a journal written before it was kept.
    QList<EntrantStep> undoSteps;
    // Whether the live view for the players' phones was on.
    bool liveView = false;
    // Wall-clock date-time of the writing, days since 30 December 1899.
    double written = 0.0;

    friend bool operator==(const JournalContents &, const JournalContents &) = default;
};
