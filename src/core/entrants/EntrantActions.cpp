#include "core/entrants/EntrantActions.h"

#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/structure/TournamentSettings.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr qint64 largest = std::numeric_limits<qint32>::max();

// A whole number as typed, however many digits it has: beyond 18 digits it counts as 10^18, which
// is beyond every bound an amount is checked against.
std::optional<qint64> typedWholeNumber(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    while (text.size() > 1 && text.startsWith(u'0'))
        text = text.sliced(1);
    const qint64 magnitude = text.size() > 18 ? 1'000'000'000'000'000'000 : text.toLongLong();
    return negative ? -magnitude : magnitude;
}

} // namespace

EntrantActions::EntrantActions(EntrantList &entrants, TournamentSettings &settings, const TournamentClock &clock)
    : m_entrants(entrants)
    , m_settings(settings)
    , m_clock(clock)
{
}

bool EntrantActions::isChosen(int chosen) const
{
    return chosen >= 0 && chosen < m_entrants.count() && m_entrants.at(chosen).isRegistered();
}

Outcome EntrantActions::eliminate(int chosen, const Answers &answers)
{
    if (!m_clock.isRunning() || m_entrants.nextPlace() <= 0)
        return Outcome::notice(QStringLiteral("No Tournament running."));
    if (!isChosen(chosen))
        return Outcome::notice(QStringLiteral("Select a Player first."));
    const Entrant &entrant = m_entrants.at(chosen);
    if (!entrant.isPlaying())
        return Outcome::notice(QStringLiteral("This Player is already out."));
    const QString question = QStringLiteral("Eliminate ") + entrant.nickname + QStringLiteral(" from Tournament?");
    if (!answers.yesTo(question))
        return Outcome::question(question);
    m_entrants.eliminate(chosen);
    return Outcome::done();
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
    const qint64 total = qint64(m_settings.buyIn()) * m_settings.players() + prizeMoney;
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

    m_settings.setPrizeMoney(static_cast<qint32>(prizeMoney));
    m_entrants.payIn(chosen, static_cast<qint32>(amount));
    return Outcome::done();
}
