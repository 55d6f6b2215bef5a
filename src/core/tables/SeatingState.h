#pragma once

#include "core/tables/SeatMove.h"
#include "core/tables/SeatingPlan.h"
#include "core/tables/SeatingSettings.h"

#include <QList>

// All the seating keeps: what the journal writes and a restart brings back.
struct SeatingState
{
    SeatingSettings settings;
    SeatingPlan plan;
    // In the order they were made.
    QList<SeatMove> moves;

    friend bool operator==(const SeatingState &, const SeatingState &) = default;
};
