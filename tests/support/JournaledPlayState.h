#pragma once

#include "core/Tournament.h"
#include "core/clock/ClockSnapshot.h"
#include "core/entrants/Entrant.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tournament that JournaledPlay plays, and its state on one line: each entrant's place, money and
// knockouts, the prize money and how many actions Undo can take back, then the clock, "<level> <remaining
// ms>". The crash test compares these lines with the journal.
namespace JournaledPlayState {

inline constexpr int entrants = 24;
inline constexpr int levels = 30;
inline constexpr qint32 levelMinutes = 2;

// Two-minute levels without scheduled pauses and two dozen entrants; entries stay open throughout, and
// each carries a bounty.
inline void setUp(Tournament &tournament)
{
    tournament.settings().setLateLevels(levels);
    tournament.settings().setBounty(5);
    QList<Level> structure;
    for (int level = 1; level <= levels; ++level)
        structure.append({std::nullopt, level * 25, level * 50, false});
    tournament.structure().setLevels(structure);
    tournament.settings().setLevelMinutes(levelMinutes);
    QList<Entrant> list;
    for (int index = 1; index <= entrants; ++index)
        list.append({index, QStringLiteral("Player %1").arg(index), {}, {}, {}, 0, 20, 0, 0, {}});
    tournament.settings().setPlayers(entrants);
    tournament.entrants().setEntrants(list);
}

inline QString line(const QList<Entrant> &list, qint32 prizeMoney, qsizetype undoSteps, const ClockSnapshot &clock)
{
    QStringList parts;
    for (const Entrant &entrant : list)
        parts << QStringLiteral("%1/%2/%3").arg(entrant.place).arg(entrant.spent).arg(entrant.knockouts);
    return parts.join(QLatin1Char(','))
           + QStringLiteral(";%1|%2 %3 %4")
                 .arg(prizeMoney)
                 .arg(undoSteps)
                 .arg(clock.level)
                 .arg(clock.remainingMilliseconds);
}

// Clock time played, in milliseconds, from a line.
inline qint64 played(const QString &stateLine)
{
    const QStringList parts = stateLine.split(QLatin1Char(' '));
    const qint64 levelLength = qint64(levelMinutes) * 60000;
    return (parts.value(1).toLongLong() - 1) * levelLength + levelLength - parts.value(2).toLongLong();
}

// Places and money, without the clock.
inline QString moneyAndPlaces(const QString &stateLine)
{
    return stateLine.section(QLatin1Char(' '), 0, 0);
}

} // namespace JournaledPlayState
