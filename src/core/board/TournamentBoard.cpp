/*
 * Builds every text the board shows from the clock, structure, settings, entrants, chips and
 * late-entry notice, and keeps the last set so views can read texts() and redraw on textsChanged.
 * The constructor connects each source's change signals to update(). update() recomputes the whole
 * set and emits only when it differs from the stored one. Inside compute(), playersText reports
 * the number of players left through its out-parameter, and averageStackText then divides by it,
 * so that order must hold.
 */
#include "core/board/TournamentBoard.h"

#include "core/chips/ChipSet.h"
#include "core/clock/ClockTexts.h"
#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/entrants/LateEntry.h"
#include "core/generator/TournamentChips.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"

#include <QLocale>

#include <cmath>

namespace {

// The last two digits decide first, so 11, 12 and 13 (also 111, 112) take "th" even though their
// last digit is 1 to 3: 21 gives "21st", 112 gives "112th".
QString ordinal(int place)
{
    const int lastTwo = place % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (place % 10) {
        case 1:
            return QString::number(place) + QStringLiteral("st");
        case 2:
            return QString::number(place) + QStringLiteral("nd");
        case 3:
            return QString::number(place) + QStringLiteral("rd");
        }
    }
    return QString::number(place) + QStringLiteral("th");
}

// A level without that blind shows "-" instead of a number.
QString orDash(const Blind &blind)
{
    return blind ? QString::number(*blind) : QStringLiteral("-");
}

QString blindsOf(const Level &level)
{
    return orDash(level.smallBlind) + QStringLiteral(" / ") + orDash(level.bigBlind);
}

// The English locale fixes the separator whatever the system's locale is: 1234567 becomes
// "1,234,567".
QString grouped(qint64 number)
{
    return QLocale(QLocale::English).toString(number);
}

} // namespace

TournamentBoard::TournamentBoard(const TournamentClock &clock, const BlindStructure &structure,
                                 const TournamentSettings &settings, const EntrantList &entrants, const ChipSet &chips,
                                 const LateEntry &lateEntry, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_structure(structure)
    , m_settings(settings)
    , m_entrants(entrants)
    , m_chips(chips)
    , m_lateEntry(lateEntry)
{
    // Any of these signals recomputes every text; update() drops the ones that change nothing
    // shown.
    connect(&lateEntry, &LateEntry::noticeChanged, this, &TournamentBoard::update);
    connect(&clock, &TournamentClock::timeChanged, this, &TournamentBoard::update);
    connect(&clock, &TournamentClock::phaseChanged, this, &TournamentBoard::update);
    connect(&settings, &TournamentSettings::valuesChanged, this, &TournamentBoard::update);
    connect(&entrants, &EntrantList::entrantsReset, this, &TournamentBoard::update);
    connect(&entrants, &EntrantList::entrantChanged, this, &TournamentBoard::update);
    connect(&chips, &ChipSet::slotChanged, this, &TournamentBoard::update);
    connect(&chips, &ChipSet::countChanged, this, &TournamentBoard::update);
    connect(&structure, &BlindStructure::levelAppended, this, &TournamentBoard::update);
    connect(&structure, &BlindStructure::levelReplaced, this, &TournamentBoard::update);
    connect(&structure, &BlindStructure::lastLevelRemoved, this, &TournamentBoard::update);
    connect(&structure, &BlindStructure::levelsReset, this, &TournamentBoard::update);
    // The first set is made here without a signal, so texts() holds real values before any source
    // changes.
    m_texts = compute();
}

void TournamentBoard::update()
{
    // The clock reports time changes far finer than the shown seconds, so most ticks produce an
    // equal set and emit nothing.
    BoardTexts texts = compute();
    if (texts == m_texts)
        return;
    m_texts = std::move(texts);
    emit textsChanged();
}

BoardTexts TournamentBoard::compute() const
{
    BoardTexts texts;
    using Phase = TournamentClock::Phase;
    texts.name = m_settings.name();
    texts.phase = m_clock.phase();
    // While idle, the blinds, ante, next blinds, break and colour-up texts stay empty and the
    // level reads "Level - of 12".
    const bool running = texts.phase != Phase::Idle;
    const QString count = QString::number(m_clock.levelCount());
    texts.level = running ? QStringLiteral("Level %1 of %2").arg(QString::number(m_clock.currentLevel()), count)
                          : QStringLiteral("Level - of ") + count;
    switch (texts.phase) {
    case Phase::ManualPause:
        texts.stateLine = QStringLiteral("PAUSED");
        break;
    case Phase::ScheduledPause:
        texts.stateLine = QStringLiteral("BREAK");
        break;
    case Phase::AfterLastLevel:
        texts.stateLine = QStringLiteral("Last Level reached!");
        break;
    case Phase::Idle:
    case Phase::Level:
        break;
    }
    texts.time = ClockTexts::remainingTime(m_clock.remaining());
    // Only a running level warns: a level held on manual pause with 30 seconds left does not.
    texts.warning = texts.phase == Phase::Level && m_clock.remaining() <= std::chrono::minutes(1);

    if (running) {
        const Level &current = m_clock.currentBlinds();
        texts.blinds = blindsOf(current);
        texts.ante = QStringLiteral("Ante ") + orDash(current.ante);
        const bool lastLevel = m_clock.currentLevel() >= m_clock.levelCount();
        if (lastLevel)
            texts.nextBlinds = QStringLiteral("Next: none, last level");
        else
            texts.nextBlinds = QStringLiteral("Next: ") + blindsOf(m_clock.nextBlinds()) + QStringLiteral(", Ante ")
                               + orDash(m_clock.nextBlinds().ante);
        // During the break, texts.time already counts the pause down, so it is reused rather than
        // recomputed.
        if (texts.phase == Phase::ScheduledPause)
            texts.nextBreak = QStringLiteral("Break ends in ") + texts.time;
        else if (const auto untilBreak = m_clock.timeToNextBreak())
            texts.nextBreak = QStringLiteral("Next break in ") + ClockTexts::remainingTime(*untilBreak);
        else
            texts.nextBreak = QStringLiteral("No break ahead");
        texts.colourUp = TournamentChips::colourUpText(m_clock, m_structure, m_chips);
    }
    // playersText must run before averageStackText, which divides by the count it leaves here.
    qint64 left = 0;
    texts.players = playersText(left);
    texts.entries = entriesText();
    texts.averageStack = averageStackText(left);
    texts.prizeMoney = QStringLiteral("Prize money ") + grouped(m_settings.prizeTotal());
    texts.payoutLines = payoutLines();
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        texts.chipValues << m_chips.value(slot);
    return texts;
}

// The entrant list when there is one; otherwise the number of players set, counted down by the clock.
QString TournamentBoard::playersText(qint64 &left) const
{
    // With 10 entrants of whom 7 still play, this reads "Players 7 of 10". With no list, 50
    // players set and nextPlace 12, it reads "Players 12 of 50" while running, and "Players 50 of
    // 50" before the start.
    qint64 total = m_entrants.count();
    if (total > 0) {
        left = 0;
        for (const Entrant &entrant : m_entrants.entrants())
            left += entrant.isPlaying() ? 1 : 0;
    } else {
        total = m_settings.players();
        left = m_clock.isRunning() ? qMax(0, m_entrants.nextPlace()) : total;
    }
    return QStringLiteral("Players %1 of %2").arg(QString::number(left), QString::number(total));
}

QString TournamentBoard::entriesText() const
{
    if (!m_clock.isRunning())
        return QString();
    // The loop stops at the second entrant still playing, because then nobody has won yet.
    const Entrant *left = nullptr;
    for (const Entrant &entrant : m_entrants.entrants()) {
        if (!entrant.isPlaying())
            continue;
        if (left)
            return m_lateEntry.notice();
        left = &entrant;
    }
    // A tournament of one has nobody to win against.
    return left && m_entrants.count() > 1 ? QStringLiteral("Winner: ") + left->nickname : m_lateEntry.notice();
}

QString TournamentBoard::averageStackText(qint64 left) const
{
    if (m_settings.startingChips() <= 0 || left <= 0)
        return QString();
    // With no entrant list, the set number of players stands in, and no rebuys or add-ons are
    // counted.
    const qint64 entrants = m_entrants.isEmpty() ? m_settings.players() : m_entrants.count();
    qint64 chips = entrants * m_settings.startingChips();
    for (const Entrant &entrant : m_entrants.entrants())
        chips += qint64(entrant.rebuys) * m_settings.rebuyChips() + qint64(entrant.addOns) * m_settings.addOnChips();
    // For example, 10 entrants × 10000 plus 2 rebuys × 5000 gives 110000 chips; over 7 left that
    // is 15714.29, which rounds to "Average stack 15,714".
    return QStringLiteral("Average stack ") + grouped(std::llround(double(chips) / double(left)));
}

QStringList TournamentBoard::payoutLines() const
{
    QStringList places;
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        QString amount = m_settings.placeAmount(place);
        // Only places with a share above zero whose amount text begins with "= " are listed, and
        // that prefix is dropped.
        if (m_settings.percentage(place) <= 0 || !amount.startsWith(QLatin1String("= ")))
            continue;
        places << ordinal(place) + QLatin1Char(' ') + amount.sliced(2);
    }
    QStringList lines;
    // Places are paired two to a line, with a middle dot between them, for at most three lines.
    for (qsizetype first = 0; first < places.size() && lines.size() < payoutLineCount; first += placesPerPayoutLine)
        lines << places.mid(first, placesPerPayoutLine).join(QStringLiteral(" \u00B7 "));
    const qsizetype shown = qsizetype(payoutLineCount) * placesPerPayoutLine;
    // With 8 paying places, three lines show six of them and the last line gains " +2".
    if (places.size() > shown)
        lines.last() += QStringLiteral(" +%1").arg(places.size() - shown);
    return lines;
}
