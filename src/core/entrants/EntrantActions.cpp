/*
 * Checks and carries out the director's requests on entrants. Each one returns a notice or error
 * when refused, a question when a yes is still needed, or done. Any action that changes something
 * first calls m_history.record, before it touches the settings or the list, so the kept step is
 * the state before it and one Undo puts it back. Sums are worked out in qint64 and refused past
 * the qint32 maximum, so the stored totals stay within range.
 */
#include "core/entrants/EntrantActions.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantHistory.h"
#include "core/entrants/EntrantList.h"
#include "core/entrants/LateEntry.h"
#include "core/prizes/PlaceResult.h"
#include "core/structure/TournamentSettings.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// The qint32 maximum held as qint64, so the sums checked against it below can pass it without
// wrapping.
constexpr qint64 largest = std::numeric_limits<qint32>::max();

// A whole number as typed, however many digits it has: beyond 18 digits it counts as 10^18, which
// is beyond every bound an amount is checked against.
std::optional<qint64> typedWholeNumber(QStringView text)
{
    // Only one sign is taken, so "+12" reads as 12, while "--5", "" and text with spaces are
    // refused because what is left must be digits only.
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Leading zeros are dropped so they do not count toward the 18-digit limit: "000…042" reads as
    // 42. A lone "0" is kept.
    while (text.size() > 1 && text.startsWith(u'0'))
        text = text.sliced(1);
    // Eighteen digits stay below the qint64 maximum, so toLongLong cannot overflow; longer text is
    // capped instead of read.
    const qint64 magnitude = text.size() > 18 ? 1'000'000'000'000'000'000 : text.toLongLong();
    return negative ? -magnitude : magnitude;
}

} // namespace

EntrantActions::EntrantActions(EntrantList &entrants, TournamentSettings &settings, const TournamentClock &clock,
                               EntrantHistory &history, const LateEntry &lateEntry)
    : m_entrants(entrants)
    , m_settings(settings)
    , m_clock(clock)
    , m_history(history)
    , m_lateEntry(lateEntry)
{
}

// A choice counts only when it is in range and names a registered player; -1 for none fails the
// first test.
bool EntrantActions::isChosen(int chosen) const
{
    return chosen >= 0 && chosen < m_entrants.count() && m_entrants.at(chosen).isRegistered();
}

Outcome EntrantActions::eliminate(int chosen, const Answers &answers)
{
    // A nextPlace() of 0 or less means no place is left to give, and that counts as no tournament.
    if (!m_clock.isRunning() || m_entrants.nextPlace() <= 0)
        return Outcome::notice(QStringLiteral("No Tournament running."));
    if (!isChosen(chosen))
        return Outcome::notice(QStringLiteral("Select a Player first."));
    const Entrant &entrant = m_entrants.at(chosen);
    if (!entrant.isPlaying())
        return Outcome::notice(QStringLiteral("This Player is already out."));
    const QString question = QStringLiteral("Eliminate ") + entrant.nickname + QStringLiteral(" from Tournament?");
    // Without a yes to this exact question the caller gets the question back, to ask it and call
    // again with the answer.
    if (!answers.yesTo(question))
        return Outcome::question(question);
    // Recorded before eliminate, so playingCount() is still the place it will give: with 7 still
    // in, this reads "7th".
    m_history.record(QStringLiteral("%1 out in %2").arg(entrant.shownName(), ordinal(m_entrants.playingCount())));
    m_entrants.eliminate(chosen);
    return Outcome::done();
}

QString EntrantActions::knockoutQuestion(const Entrant &eliminated)
{
    return QStringLiteral("Who knocked out %1?").arg(eliminated.shownName());
}

QStringList EntrantActions::knockoutCandidates() const
{
    QStringList names;
    for (const Entrant &entrant : m_entrants.entrants()) {
        if (entrant.isPlaying())
            names << entrant.shownName();
    }
    return names;
}

void EntrantActions::creditKnockout(int eliminated, const QString &candidate)
{
    // Only an entrant already out can be credited for; an index out of range, or an entrant still
    // playing, is ignored.
    if (eliminated < 0 || eliminated >= m_entrants.count() || m_entrants.at(eliminated).isPlaying())
        return;
    // The first entrant still in whose shown name matches takes the bounty, and no match credits
    // nobody. No step is recorded, because the step kept by eliminate already holds the list from
    // before the knockout, so one Undo removes both.
    for (int index = 0; index < m_entrants.count(); ++index) {
        const Entrant &entrant = m_entrants.at(index);
        if (entrant.isPlaying() && entrant.shownName() == candidate) {
            m_entrants.creditKnockout(index, m_settings.bounty());
            return;
        }
    }
}

Outcome EntrantActions::addOnAllowed(int chosen) const
{
    if (!m_clock.isRunning())
        return Outcome::notice(QStringLiteral("No Tournament running."));
    if (!isChosen(chosen))
        return Outcome::notice(QStringLiteral("Select a Player first"));
    return Outcome::done();
}

Outcome EntrantActions::addOn(int chosen, QStringView amountText)
{
    const Outcome allowed = addOnAllowed(chosen);
    if (!allowed.isDone())
        return allowed;
    const Entrant &entrant = m_entrants.at(chosen);
    const std::optional<qint64> typed = typedWholeNumber(amountText);
    if (!typed)
        return Outcome::error(QStringLiteral("AddOn / ReBuy must be a round amount"));
    const qint64 amount = *typed;
    const QString tooLarge = QStringLiteral("An AddOn / ReBuy of %1 is too large: the total prize money can be at "
                                            "most %2.")
                                 .arg(amountText)
                                 .arg(largest);

    // Only money beyond the buy-in can be taken back: with a buy-in of 20 and 50 spent,
    // beyondBuyIn is 30, so -30 passes and -40 is refused.
    const qint64 beyondBuyIn = qMax<qint64>(0, qint64(entrant.spent) - m_settings.buyIn());
    if (-amount > beyondBuyIn) {
        if (beyondBuyIn == 0)
            return Outcome::error(QStringLiteral("%1 paid nothing beyond the buy-in, so a correction of %2 has "
                                                 "nothing to take back.")
                                      .arg(entrant.nickname, amountText));
        return Outcome::error(QStringLiteral("%1 paid %2 beyond the buy-in; a correction can take back no more "
                                             "than that.")
                                  .arg(entrant.nickname)
                                  .arg(beyondBuyIn));
    }
    const qint64 prizeMoney = m_settings.prizeMoney() + amount;
    // The whole pot is checked, which is every entry's buy-in less its bounty plus the prize
    // money. A buy-in of 20, a bounty of 5, 10 players and prize money of 0 give 150, and an
    // add-on of 30 makes 180.
    const qint64 total = qint64(m_settings.buyIn() - m_settings.bounty()) * m_settings.players() + prizeMoney;
    if (total > largest || prizeMoney > largest)
        return Outcome::error(tooLarge);
    if (prizeMoney < std::numeric_limits<qint32>::min())
        return Outcome::error(QStringLiteral("A correction of %1 would take the Price Money below %2.")
                                  .arg(amountText)
                                  .arg(std::numeric_limits<qint32>::min()));
    if (qint64(entrant.spent) + amount > largest)
        return Outcome::error(QStringLiteral("An AddOn / ReBuy of %1 is too large: %2 can have spent at most %3.")
                                  .arg(amountText, entrant.nickname)
                                  .arg(largest));

    // A negative amount is a correction, and any other is an add-on while the entrant plays or a
    // re-buy once out. payIn brings a re-buying entrant back in.
    const QString kind = amount < 0            ? QStringLiteral("correction")
                         : entrant.isPlaying() ? QStringLiteral("add-on")
                                               : QStringLiteral("re-buy");
    m_history.record(QStringLiteral("%1's %2 of %3").arg(entrant.shownName(), kind, amountText));
    m_settings.setPrizeMoney(static_cast<qint32>(prizeMoney));
    m_entrants.payIn(chosen, static_cast<qint32>(amount));
    return Outcome::done();
}

Outcome EntrantActions::entriesAllowed() const
{
    // Before Start, entries are always allowed. While the clock runs they are allowed only while
    // late entry is open, and the refusal names the closing level when late levels are set.
    if (m_clock.isRunning() && !m_lateEntry.isOpen())
        return Outcome::notice(
            m_settings.lateLevels() > 0
                ? QStringLiteral("Late entry closed at the end of level %1.").arg(m_settings.lateLevels())
                : QStringLiteral("A Tournament is already running"));
    return Outcome::done();
}

Outcome EntrantActions::roomForEntries(qint64 added) const
{
    // Three bounds are checked in qint64: the entry count, the pot with the new entries, and the
    // bounties on them. For example, a buy-in of 20, a bounty of 5, 100 players and 2 added give
    // 102 entries, a pot of 15 × 102 plus the prize money, and 510 in bounties.
    const qint64 entries = qint64(m_settings.players()) + added;
    const qint64 total = qint64(m_settings.buyIn() - m_settings.bounty()) * entries + m_settings.prizeMoney();
    if (entries > largest || total > largest || qint64(m_settings.bounty()) * entries > largest)
        return Outcome::error(
            QStringLiteral("%1 more entries would take the total prize money beyond %2.").arg(added).arg(largest));
    return Outcome::done();
}

void EntrantActions::addEntries(const QList<Entrant> &entries)
{
    m_settings.setPlayers(m_settings.players() + static_cast<qint32>(entries.size()));
    m_entrants.addEntrants(entries);
}

Outcome EntrantActions::enterLate(QList<Entrant> newcomers)
{
    if (!m_clock.isRunning())
        return Outcome::notice(QStringLiteral("No Tournament running."));
    const Outcome allowed = entriesAllowed();
    // An empty list changes nothing and returns done when entries are allowed.
    if (!allowed.isDone() || newcomers.isEmpty())
        return allowed;
    const Outcome room = roomForEntries(newcomers.size());
    if (!room.isDone())
        return room;
    QStringList names;
    // Whatever place or spending was passed in, each newcomer starts in play, having paid exactly
    // the buy-in.
    for (Entrant &newcomer : newcomers) {
        newcomer.place = 0;
        newcomer.spent = m_settings.buyIn();
        names << newcomer.shownName();
    }
    m_history.record(QStringLiteral("late entry of ") + names.join(QLatin1String(", ")));
    addEntries(newcomers);
    return Outcome::done();
}

Outcome EntrantActions::reEnter(int chosen)
{
    if (!m_clock.isRunning())
        return Outcome::notice(QStringLiteral("No Tournament running."));
    const Outcome allowed = entriesAllowed();
    if (!allowed.isDone())
        return allowed;
    if (!isChosen(chosen))
        return Outcome::notice(QStringLiteral("Select a Player first."));
    const Entrant &out = m_entrants.at(chosen);
    if (out.isPlaying())
        return Outcome::notice(QStringLiteral("%1 is still in.").arg(out.shownName()));
    const Outcome room = roomForEntries(1);
    if (!room.isDone())
        return room;
    Entrant entry;
    entry.playerId = out.playerId;
    entry.nickname = out.nickname;
    entry.firstName = out.firstName;
    entry.lastName = out.lastName;
    entry.email = out.email;
    entry.spent = m_settings.buyIn();
    // The entry number is one past the highest entry with the same nickname and player id: with
    // entries 1 and 2 already listed it is 3, shown as "Anna (3)".
    for (const Entrant &earlier : m_entrants.entrants()) {
        if (earlier.nickname == out.nickname && earlier.playerId == out.playerId)
            entry.entry = qMax(entry.entry, earlier.entry + 1);
    }
    m_history.record(QStringLiteral("%1 re-entered").arg(entry.shownName()));
    addEntries({entry});
    return Outcome::done();
}

Outcome EntrantActions::undo()
{
    if (!m_clock.isRunning())
        return Outcome::notice(QStringLiteral("No Tournament running."));
    if (!m_history.canUndo())
        return Outcome::notice(QStringLiteral("There is nothing to undo."));
    m_history.undo();
    return Outcome::done();
}
