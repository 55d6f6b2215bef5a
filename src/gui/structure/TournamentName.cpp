#include "gui/structure/TournamentName.h"

#include "core/Prompter.h"
#include "gui/SetupTab.h"
#include "core/text/StoredText.h"
#include "core/text/TrimmedText.h"
#include "gui/ufrmMainr5VedevEdudu.h"

#include <QLabel>

void ShowTournamentName(TfrmMainr5VedevEdudu &mainWindow)
{
    QLabel *ltName = mainWindow.tabSetup->ltName;
    // A name read from a file is the director's text, never markup.
    ltName->setTextFormat(Qt::PlainText);
    ltName->setText(mainWindow.workspace().tournament.tournamentName);
}

QString TournamentNameProblem(const QString &name)
{
    return StoredText::problem(QStringLiteral("tournament name"), name, StoredText::tournamentNameLength);
}

QString StorableTournamentName(Prompter &prompter, const QString &caption, const QString &prompt, QString typed)
{
    for (;;) {
        // A name of blanks alone would make a file without a name and a tournament nobody can tell apart.
        if (TrimmedText(typed).isEmpty()) {
            prompter.showInformation(QStringLiteral("You have to name your Tournament"));
            return QString();
        }
        const QString problem = TournamentNameProblem(typed);
        if (problem.isEmpty())
            return typed;
        prompter.showInformation(problem);
        const QString corrected = prompter.inputBox(caption, prompt, typed);
        // Cancelling gives back the refused name: the director gave up.
        if (corrected == typed)
            return QString();
        typed = corrected;
    }
}
