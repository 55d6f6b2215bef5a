/*
 * Keeps the tables in play sorted by number in m_tables and maps each seated entry's key to its
 * seat in m_where, so a table is found by binary search and an entry by hash lookup. openTable
 * inserts at the sorted position, which keeps that order. seat and unseat change the table and the
 * map together, so playerCount (the map's size) stays equal to the players at all tables.
 * closeTable requires an empty table, so no map entry can point at a closed table.
 */
#include "core/tables/SeatingPlan.h"

#include <QStringList>

#include <algorithm>

qsizetype SeatingPlan::indexOf(int number) const
{
    // lower_bound needs m_tables sorted by number, which openTable keeps when it inserts.
    const auto found = std::lower_bound(m_tables.cbegin(), m_tables.cend(), number,
                                        [](const SeatingTable &table, int wanted) { return table.number() < wanted; });
    return found != m_tables.cend() && found->number() == number ? found - m_tables.cbegin() : -1;
}

const SeatingTable *SeatingPlan::table(int number) const
{
    const qsizetype index = indexOf(number);
    return index < 0 ? nullptr : &m_tables.at(index);
}

int SeatingPlan::lowestFreeNumber() const
{
    // Walks the sorted numbers while they run 1, 2, 3 and stops at the first gap: tables 1, 2, 4
    // give 3, tables 1, 2, 3 give 4, and no tables give 1.
    int number = 1;
    for (const SeatingTable &table : m_tables) {
        if (table.number() != number)
            break;
        ++number;
    }
    return number;
}

QString SeatingPlan::summary() const
{
    QStringList sizes;
    for (const SeatingTable &table : m_tables)
        sizes.append(QString::number(table.playerCount()));
    const QString tables =
        tableCount() == 1 ? QStringLiteral("1 table") : QStringLiteral("%1 tables").arg(tableCount());
    const QString players =
        playerCount() == 1 ? QStringLiteral("1 player") : QStringLiteral("%1 players").arg(playerCount());
    // With no tables there are no sizes, so the colon part is dropped: "0 tables, 0 players".
    if (sizes.isEmpty())
        return tables + QStringLiteral(", ") + players;
    return tables + QStringLiteral(", ") + players + QStringLiteral(": ") + sizes.join(QStringLiteral(" \u00B7 "));
}

void SeatingPlan::openTable(int number, int seatCount)
{
    Q_ASSERT(number > 0 && indexOf(number) < 0);
    // This is the same search as indexOf and finds the first table numbered above the new one;
    // inserting before it keeps the order, so opening 3 among 2 and 5 puts it at 5's index.
    const auto before = std::lower_bound(m_tables.cbegin(), m_tables.cend(), number,
                                         [](const SeatingTable &table, int wanted) { return table.number() < wanted; });
    m_tables.insert(before - m_tables.cbegin(), SeatingTable(number, seatCount));
}

void SeatingPlan::closeTable(int number)
{
    const qsizetype index = indexOf(number);
    Q_ASSERT(index >= 0 && m_tables.at(index).playerCount() == 0);
    m_tables.removeAt(index);
}

void SeatingPlan::seat(const SeatingEntry &entry, SeatLocation location)
{
    Q_ASSERT(!m_where.contains(entry.key));
    // location.table must be in play, since indexOf gives -1 for a missing table.
    m_tables[indexOf(location.table)].seat(location.seat, entry);
    m_where.insert(entry.key, location);
}

SeatingEntry SeatingPlan::unseat(qint32 key)
{
    // take removes the key before the seat is emptied; an unknown key yields a default
    // SeatLocation, which the assertion rejects.
    const SeatLocation location = m_where.take(key);
    Q_ASSERT(location.isValid());
    return m_tables[indexOf(location.table)].unseat(location.seat);
}
