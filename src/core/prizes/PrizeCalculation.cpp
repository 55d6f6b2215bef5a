#include "core/prizes/PrizeCalculation.h"

#include "core/Prompter.h"
#include "core/prizes/AmountFormat.h"
#include "core/structure/TournamentSettings.h"

#include <limits>

PrizeCalculation::PrizeCalculation(TournamentSettings &settings, Prompter &prompter)
    : m_settings(settings)
    , m_prompter(prompter)
{
}

bool PrizeCalculation::calculate()
{
    const qint64 players = m_settings.players();
    const qint64 buyIn = m_settings.buyIn();
    const qint64 price = m_settings.prizeMoney();

    if (players <= 0) {
        m_prompter.showInformation(QStringLiteral("The Tournament has no Players."));
        return false;
    }
    if (buyIn + price <= 0) {
        m_prompter.showInformation(QStringLiteral("There is no Buyin or Price Money to Calculate."));
        return false;
    }
    qint64 percentageSum = 0;
    for (int place = 1; place <= TournamentSettings::places; ++place)
        percentageSum += m_settings.percentage(place);
    if (percentageSum > 100) {
        m_prompter.showInformation(QStringLiteral("The sum % per Player is > 100%."));
        return false;
    }
    // The total is a 32-bit number; a larger total would show a wrong amount for every place.
    const qint64 total = buyIn * players + price;
    if (total > std::numeric_limits<qint32>::max() || total < std::numeric_limits<qint32>::min()) {
        m_prompter.showError(QStringLiteral("The total prize money of %1 is too large to calculate.").arg(total));
        return false;
    }
    if (percentageSum < 100 && !m_prompter.confirm(QStringLiteral("The sum % per Player is < 100% Calculate anyways?")))
        return false;

    m_settings.setPrizeTotal(static_cast<qint32>(total));
    for (int place = 1; place <= TournamentSettings::places; ++place) {
        const qint32 percentage = m_settings.percentage(place);
        if (percentage <= 0)
            m_settings.setPlaceAmount(place, QStringLiteral("= 0.00"));
        else
            m_settings.setPlaceAmount(place, QStringLiteral("= ")
                                                 + formatAmount(percentage / 100.0 * static_cast<double>(total)));
    }
    return true;
}
