#include "structure/TournamentName.h"

#include "app/SetupTab.h"
#include "app/ufrmMainr5VedevEdudu.h"

#include <QLabel>

void ShowTournamentName(TfrmMainr5VedevEdudu &mainWindow)
{
    QLabel *ltName = mainWindow.tabSetup->ltName;
    // A name read from a file is the director's text, never markup.
    ltName->setTextFormat(Qt::PlainText);
    ltName->setText(mainWindow.workspace().tournament.tournamentName);
}
