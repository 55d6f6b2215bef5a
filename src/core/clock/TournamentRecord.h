#pragma once

#include <QString>

// The tournament as it is recorded: taken when the clock starts and ends, completed when the
// results are written.
struct TournamentRecord
{
    QString name;
    qint32 id = 0;
    qint32 buyIn = 0;
    qint32 players = 0;
    // Wall-clock date-times, days since 30 December 1899.
    double start = 0.0;
    double end = 0.0;
    qint32 prizeTotal = 0;

    friend bool operator==(const TournamentRecord &, const TournamentRecord &) = default;
};
