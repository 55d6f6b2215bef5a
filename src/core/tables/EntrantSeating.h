#pragma once

#include "core/Outcome.h"
#include "core/tables/SeatLocation.h"

#include <QHash>
#include <QObject>

class EntrantList;
class Seating;
class TournamentClock;

// Keeps the seating in step with the entrants: an entrant is seated by the index in the list. The draw
// seats those playing; after it, a new entrant comes in as a late entry, one going out frees the seat, one
// back in by a re-buy sits down again where they sat, while that seat is free. A new list of entrants
// keeps everyone's seat by the nickname; no entrants, no seating. Once the clock has ended the tournament
// the seats stay as they were: the places the results settle move nobody.
class EntrantSeating : public QObject
{
    Q_OBJECT

public:
    EntrantSeating(const EntrantList &entrants, const TournamentClock &clock, Seating &seating,
                   QObject *parent = nullptr);

    // Every entrant still playing a random seat; asks before drawing again.
    Outcome draw(const Answers &answers);

private:
    void entrantsReset();
    void entrantChanged(int index);

    const EntrantList &m_entrants;
    Seating &m_seating;
    bool m_ended = false;
    // Where those out sat, for a re-buy.
    QHash<qint32, SeatLocation> m_formerSeats;
};
