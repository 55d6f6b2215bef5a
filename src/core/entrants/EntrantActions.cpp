#include "core/entrants/EntrantActions.h"

#include "core/Prompter.h"
#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/prizes/PrizeCalculation.h"
#include "core/structure/TournamentSettings.h"
#include "core/text/WholeNumber.h"

#include <QtNumeric>

#include <limits>

EntrantActions::EntrantActions(EntrantList &entrants, TournamentSettings &settings, const TournamentClock &clock,
                               PrizeCalculation &prizeCalculation, Prompter &prompter)
    : m_entrants(entrants)
    , m_settings(settings)
    , m_clock(clock)
    , m_prizeCalculation(prizeCalculation)
    , m_prompter(prompter)
{
}

void EntrantActions::eliminate(int chosen)
{
    if (!m_clock.isRunning() || m_entrants.nextPlace() <= 0) {
        m_prompter.showInformation(QStringLiteral("No Tournament running."));
        return;
    }
    if (chosen < 0 || chosen >= m_entrants.count() || !m_entrants.at(chosen).isRegistered()) {
        m_prompter.showInformation(QStringLiteral("Select a Player first."));
        return;
    }
    Entrant entrant = m_entrants.at(chosen);
    if (!entrant.isPlaying()) {
        m_prompter.showInformation(QStringLiteral("This Player is already out."));
        return;
    }
    if (!m_prompter.confirm(QStringLiteral("Eliminate ") + entrant.nickname + QStringLiteral(" from Tournament?")))
        return;
    entrant.place = m_entrants.nextPlace();
    m_entrants.replaceEntrant(chosen, entrant);
    m_entrants.setNextPlace(m_entrants.nextPlace() - 1);
}

void EntrantActions::addOn(int chosen)
{
    if (!m_clock.isRunning()) {
        m_prompter.showInformation(QStringLiteral("No Tournament running."));
        return;
    }
    if (chosen < 0 || chosen >= m_entrants.count() || !m_entrants.at(chosen).isRegistered()) {
        m_prompter.showInformation(QStringLiteral("Select a Player first"));
        return;
    }
    Entrant entrant = m_entrants.at(chosen);
    const QString answer =
        m_prompter.inputBox(QStringLiteral("Add ") + entrant.nickname + QStringLiteral("\u00B4s $ to Pricemoney"),
                            QStringLiteral("AddOn/ReBuy Ammount:"), QStringLiteral("0"));
    const std::optional<qint32> amount = parseWholeNumber(answer);
    if (!amount) {
        m_prompter.showError(QStringLiteral("AddOn / ReBuy must be a round amount"));
        return;
    }
    qint32 prizeMoney = 0;
    qint32 spent = 0;
    if (qAddOverflow(m_settings.prizeMoney(), *amount, &prizeMoney) || qAddOverflow(entrant.spent, *amount, &spent)) {
        m_prompter.showError(QStringLiteral("An AddOn / ReBuy of %1 would take the Price Money or the $-Spent "
                                            "beyond the range of %2 to %3")
                                 .arg(*amount)
                                 .arg(std::numeric_limits<qint32>::min())
                                 .arg(std::numeric_limits<qint32>::max()));
        return;
    }
    m_settings.setPrizeMoney(prizeMoney);
    entrant.spent = spent;
    // An entrant already out buys back in; one still playing buys more chips.
    if (*amount > 0)
        ++(entrant.isPlaying() ? entrant.addOns : entrant.rebuys);
    m_entrants.replaceEntrant(chosen, entrant);
    m_prizeCalculation.calculate();
}

void EntrantActions::resetPlaces()
{
    // One entrant at a time, so the chosen row stays chosen.
    for (int index = 0; index < m_entrants.count(); ++index) {
        Entrant entrant = m_entrants.at(index);
        entrant.place = 0;
        m_entrants.replaceEntrant(index, entrant);
    }
}
