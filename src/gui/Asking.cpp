/*
 * Puts core Outcomes to the director through the Prompter: show displays the text of outcomes that
 * are not questions, and settle repeats a request, asking each question it returns and passing
 * back every Yes so far.
 */
#include "gui/Asking.h"

#include "gui/Prompter.h"

namespace Asking {

void show(Prompter &prompter, const Outcome &outcome)
{
    // An outcome with empty text shows nothing, whatever its kind.
    if (outcome.text().isEmpty())
        return;
    switch (outcome.kind()) {
    case Outcome::Kind::Done:
    case Outcome::Kind::Notice:
        prompter.showInformation(outcome.text());
        break;
    case Outcome::Kind::Error:
        prompter.showError(outcome.text());
        break;
    // Questions are asked by settle.
    case Outcome::Kind::Question:
        break;
    }
}

bool settle(Prompter &prompter, const std::function<Outcome(const Answers &)> &request)
{
    Answers answers;
    for (;;) {
        // Each pass makes the request afresh with every Yes collected so far.
        const Outcome outcome = request(answers);
        if (!outcome.isQuestion()) {
            show(prompter, outcome);
            return outcome.isDone();
        }
        // A request that asks again what was answered would never end.
        if (answers.yesTo(outcome.text()))
            return false;
        // A question whose default is No uses confirmDefaultNo; any other uses confirm.
        const bool yes = outcome.defaultAnswer() == Outcome::DefaultAnswer::No
                             ? prompter.confirmDefaultNo(outcome.text())
                             : prompter.confirm(outcome.text());
        if (!yes)
            return false;
        // Yes answers are kept by question text, which is how a later pass recognises an answered
        // question.
        answers.addYes(outcome.text());
    }
}

} // namespace Asking
