#pragma once

#include "core/clock/TournamentClock.h"

#include <QObject>
#include <QString>
#include <QStringList>

class BlindStructure;
class ChipSet;
class EntrantList;
class LateEntry;
class TournamentSettings;

// Every text the room sees about the tournament, computed from the tournament's objects.
struct BoardTexts
{
    QString name;
    QString level;
    QString time;
    // "PAUSED", "BREAK", "Last Level reached!" or nothing.
    QString stateLine;
    QString blinds;
    QString ante;
    QString nextBlinds;
    QString nextBreak;
    // During a break at which chips come off: "Colour up: the 25 chips come off (chip race)".
    QString colourUp;
    // "Winner: Anna" once one entrant is left, else "Late entry closed" for a minute after it closed.
    QString entries;
    QString players;
    QString prizeMoney;
    // Places with a share, two a line.
    QStringList payoutLines;
    // Empty while no starting chips are set or nobody plays.
    QString averageStack;
    QStringList chipValues;
    TournamentClock::Phase phase = TournamentClock::Phase::Idle;
    // The last minute of a level.
    bool warning = false;

    friend bool operator==(const BoardTexts &, const BoardTexts &) = default;
};

// Keeps the board's texts up to date with the clock, the structure, the settings, the entrants and the chips, and
// says when any of them changed; views show them as they are.
class TournamentBoard : public QObject
{
    Q_OBJECT

public:
    static constexpr int placesPerPayoutLine = 2;
    static constexpr int payoutLineCount = 3;

    TournamentBoard(const TournamentClock &clock, const BlindStructure &structure, const TournamentSettings &settings,
                    const EntrantList &entrants, const ChipSet &chips, const LateEntry &lateEntry,
                    QObject *parent = nullptr);

    const BoardTexts &texts() const { return m_texts; }

signals:
    void textsChanged();

private:
    void update();
    BoardTexts compute() const;
    QString playersText(qint64 &left) const;
    QString averageStackText(qint64 left) const;
    QStringList payoutLines() const;
    QString entriesText() const;

    const TournamentClock &m_clock;
    const BlindStructure &m_structure;
    const TournamentSettings &m_settings;
    const EntrantList &m_entrants;
    const ChipSet &m_chips;
    const LateEntry &m_lateEntry;
    BoardTexts m_texts;
};
