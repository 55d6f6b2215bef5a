#include "core/prizes/PrizeCalculation.h"

#include "core/prizes/AmountFormat.h"
#include "core/prizes/Money.h"
#include "core/structure/TournamentSettings.h"

#include <limits>

PrizeCalculation::PrizeCalculation(TournamentSettings &settings)
    : m_settings(settings)
{
}

namespace {

qint64 percentageSum(const TournamentSettings &settings)
{
    qint64 sum = 0;
    for (int place = 1; place <= TournamentSettings::places; ++place)
        sum += settings.percentage(place);
    return sum;
}

} // namespace

bool PrizeCalculation::sharesMoreThanAll(const TournamentSettings &settings)
{
    return percentageSum(settings) > 100;
}

Outcome PrizeCalculation::calculate(const Answers &answers)
{
    const qint64 players = m_settings.players();
    if (players <= 0)
        return Outcome::notice(QStringLiteral("The Tournament has no Players."));
    if (m_settings.bounty() > 0 && m_settings.bounty() >= m_settings.buyIn())
        return Outcome::notice(QStringLiteral("The Bounty must be below the Buy In."));
    // Every entry's buy-in but its bounty counts: a house fee may take the prize money below 0 but not the total.
    const qint64 total = qint64(m_settings.buyIn() - m_settings.bounty()) * players + m_settings.prizeMoney();
    if (total <= 0)
        return Outcome::notice(QStringLiteral("There is no Buyin or Price Money to Calculate."));
    if (sharesMoreThanAll(m_settings))
        return Outcome::notice(QStringLiteral("The sum % per Player is > 100%."));
    // The total is a 32-bit number; a larger total would show a wrong amount for every place.
    if (total > std::numeric_limits<qint32>::max())
        return Outcome::error(QStringLiteral("The total prize money of %1 is too large to calculate.").arg(total));
    if (percentageSum(m_settings) < 100 && !answers.yesTo(sumBelowHundredQuestion()))
        return Outcome::question(sumBelowHundredQuestion());

    m_settings.setPrizeTotal(static_cast<qint32>(total));
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        const qint32 percentage = m_settings.percentage(place);
        // A whole percentage of a whole total is a whole number of cents.
        m_settings.setPlaceAmount(place, percentage <= 0 ? QStringLiteral("= 0.00")
                                                         : QStringLiteral("= ")
                                                               + formatAmount(Money::fromCents(percentage * total)));
    }
    return Outcome::done();
}
