/*
 * Carries out the Setup tab's entrant commands: each asks through the prompter what EntrantActions
 * needs, lets Asking settle the outcome, and works the prize money out again after a re-entry or
 * an add-on. With a bounty set, an elimination ends with a question about who made the knockout.
 */
#include "gui/EntrantRequests.h"

#include "core/entrants/EntrantActions.h"
#include "core/entrants/EntrantList.h"
#include "core/structure/TournamentSettings.h"
#include "gui/Asking.h"
#include "gui/PrizeCalculator.h"
#include "gui/Prompter.h"

EntrantRequests::EntrantRequests(EntrantActions &actions, EntrantList &entrants, const TournamentSettings &settings,
                                 PrizeCalculator &prizes, Prompter &prompter)
    : m_actions(actions)
    , m_entrants(entrants)
    , m_settings(settings)
    , m_prizes(prizes)
    , m_prompter(prompter)
{
}

void EntrantRequests::eliminate(int chosen)
{
    // If the elimination does not go through, no knockout is asked.
    if (!Asking::settle(m_prompter,
                        [this, chosen](const Answers &answers) { return m_actions.eliminate(chosen, answers); }))
        return;
    const QStringList candidates = m_actions.knockoutCandidates();
    // No knockout question unless the bounty is above zero and there is someone to credit.
    if (m_settings.bounty() <= 0 || candidates.isEmpty())
        return;
    const QString question = EntrantActions::knockoutQuestion(m_entrants.at(chosen));
    const QString knockedOutBy = m_prompter.chooseItem(QStringLiteral("Knockout"), question, candidates);
    // Cancel records no knockout.
    if (!knockedOutBy.isEmpty())
        m_actions.creditKnockout(chosen, knockedOutBy);
}

void EntrantRequests::reEnter(int chosen)
{
    if (Asking::settle(m_prompter, [this, chosen](const Answers &) { return m_actions.reEnter(chosen); }))
        m_prizes.calculate();
}

void EntrantRequests::addOn(int chosen)
{
    const Outcome allowed = m_actions.addOnAllowed(chosen);
    // When an add-on is not allowed, the reason is shown and no amount is asked.
    if (!allowed.isDone()) {
        Asking::show(m_prompter, allowed);
        return;
    }
    // The box starts at 0; the text as typed goes to addOn, which judges it.
    const QString amount = m_prompter.inputBox(QStringLiteral("Add ") + m_entrants.at(chosen).nickname
                                                   + QStringLiteral("\u00B4s $ to Pricemoney"),
                                               QStringLiteral("AddOn/ReBuy Ammount:"), QStringLiteral("0"));
    if (Asking::settle(m_prompter,
                       [this, chosen, &amount](const Answers &) { return m_actions.addOn(chosen, amount); }))
        m_prizes.calculate();
}

void EntrantRequests::resetPlaces()
{
    // Passed straight to the list, with no question and no new prize calculation.
    m_entrants.resetPlaces();
}
