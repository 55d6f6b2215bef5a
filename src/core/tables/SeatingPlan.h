#pragma once

#include "core/tables/SeatLocation.h"
#include "core/tables/SeatingTable.h"

#include <QHash>
#include <QList>

// Who sits where: the tables in play, in the order of their numbers, and each entry's seat.
class SeatingPlan
{
public:
    const QList<SeatingTable> &tables() const { return m_tables; }
    // The table of that number, or none when it is not in play.
    const SeatingTable *table(int number) const;
    int tableCount() const { return static_cast<int>(m_tables.size()); }
    int playerCount() const { return static_cast<int>(m_where.size()); }
    bool isEmpty() const { return m_tables.isEmpty(); }
    // Where the entry sits; nowhere when it has no seat.
    SeatLocation locate(qint32 key) const { return m_where.value(key); }
    const SeatingEntry &at(SeatLocation location) const { return table(location.table)->at(location.seat); }
    // The smallest number that no table in play has.
    int lowestFreeNumber() const;
    // "3 tables, 26 players: 9 · 9 · 8", the tables in the order of their numbers.
    QString summary() const;

    // The number must be free.
    void openTable(int number, int seatCount);
    // The table must be empty.
    void closeTable(int number);
    // The entry must have no seat yet, and the seat must be empty.
    void seat(const SeatingEntry &entry, SeatLocation location);
    // The entry must be seated.
    SeatingEntry unseat(qint32 key);

    friend bool operator==(const SeatingPlan &a, const SeatingPlan &b) { return a.m_tables == b.m_tables; }

private:
    qsizetype indexOf(int number) const;

    QList<SeatingTable> m_tables;
    QHash<qint32, SeatLocation> m_where;
};
