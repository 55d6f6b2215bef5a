/*
 * Turns the Seating's move signals into timed lines for the room, reading each new move by index
 * from the seating's list. Every change to the lines emits linesChanged. Lines leave only through
 * expire(), which something outside must call.
 */
#include "core/tables/SeatNotices.h"

#include "core/tables/Seating.h"

#include <utility>

SeatNotices::SeatNotices(const Seating &seating, const TimeSource &time, QObject *parent)
    : QObject(parent)
    , m_seating(seating)
    , m_time(time)
{
    connect(&seating, &Seating::movesAdded, this, &SeatNotices::movesAdded);
    connect(&seating, &Seating::movesReset, this, &SeatNotices::movesReset);
}

QStringList SeatNotices::lines() const
{
    QStringList lines;
    for (const Notice &notice : m_notices)
        lines.append(notice.line);
    return lines;
}

void SeatNotices::movesAdded(int first, int last)
{
    // Every line of one batch gets the same time, so those lines expire together.
    const TimeSource::Instant now = m_time.monotonic();
    bool finalTable = false;
    for (int index = first; index <= last; ++index) {
        const SeatMove &move = m_seating.moves().at(index);
        // Final-table moves get no line of their own; std::exchange lets only the first of them in
        // a batch add the summary line.
        if (move.why != SeatMove::Why::FinalTable)
            m_notices.append({now, move.line()});
        else if (!std::exchange(finalTable, true))
            m_notices.append({now, QStringLiteral("Final table: seats drawn")});
    }
    // At the final table, the earlier moves no longer say where anyone sits.
    if (finalTable)
        m_notices.erase(m_notices.begin(), m_notices.end() - 1);
    // Keeps the newest mostLines: with 7 notices, the oldest 2 go.
    if (m_notices.size() > mostLines)
        m_notices.erase(m_notices.begin(), m_notices.end() - mostLines);
    emit linesChanged();
}

void SeatNotices::movesReset()
{
    if (m_notices.isEmpty())
        return;
    m_notices.clear();
    emit linesChanged();
}

void SeatNotices::expire()
{
    const TimeSource::Instant now = m_time.monotonic();
    const qsizetype before = m_notices.size();
    m_notices.removeIf([now](const Notice &notice) { return now - notice.shownAt >= shownFor; });
    if (m_notices.size() != before)
        emit linesChanged();
}
