#pragma once

#include "core/TimeSource.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <chrono>

class Seating;

// What the room is told of the moves: for three minutes after a move, a line for it ("Anna → Table 1,
// Seat 4"), the last five at most; for the final table one line "Final table: seats drawn" instead of
// its moves. Lines go once their time is up (expire()), on the monotonic clock; a new draw clears them.
class SeatNotices : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::minutes shownFor{3};
    static constexpr int mostLines = 5;

    SeatNotices(const Seating &seating, const TimeSource &time, QObject *parent = nullptr);

    // Oldest first.
    QStringList lines() const;

public slots:
    // Drops the lines whose time is up; the views' timer calls it.
    void expire();

signals:
    void linesChanged();

private:
    struct Notice
    {
        TimeSource::Instant shownAt;
        QString line;
    };

    void movesAdded(int first, int last);
    void movesReset();

    const Seating &m_seating;
    const TimeSource &m_time;
    QList<Notice> m_notices;
};
