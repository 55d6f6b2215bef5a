#include "gui/TournamentNameInput.h"

#include "core/structure/TournamentName.h"
#include "core/text/TrimmedText.h"
#include "gui/Prompter.h"

QString TournamentNameInput::storable(Prompter &prompter, const QString &caption, const QString &prompt, QString typed)
{
    for (;;) {
        // A name of blanks alone would make a file without a name and a tournament nobody can tell apart.
        if (trimmedText(typed).isEmpty()) {
            prompter.showInformation(QStringLiteral("You have to name your Tournament"));
            return QString();
        }
        const QString why = TournamentName::problem(typed);
        if (why.isEmpty())
            return typed;
        prompter.showInformation(why);
        const QString corrected = prompter.inputBox(caption, prompt, typed);
        // Cancelling gives back the refused name: the director gave up.
        if (corrected == typed)
            return QString();
        typed = corrected;
    }
}
