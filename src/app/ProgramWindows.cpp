#include "app/ProgramWindows.h"

#include "app/SetupTab.h"
#include "app/ufrmInfo.h"
#include "app/ufrmMainr5VedevEdudu.h"
#include "chips/ufrmChipValue.h"
#include "clock/TournamentClock.h"
#include "players/ufrmAddPlayer.h"
#include "players/ufrmBuyInPlayer.h"
#include "prizes/ufrmResults.h"
#include "stats/ufrmClearData.h"
#include "structure/ufrmAddLevel.h"
#include "structure/ufrmEditLevel.h"

#include <QPushButton>

ProgramWindows::ProgramWindows(Services &services)
    : frmMainr5VedevEdudu(std::make_unique<TfrmMainr5VedevEdudu>(services))
{
    // The dialogs belong to the main window and live as long as it does.
    QWidget *owner = frmMainr5VedevEdudu.get();
    frmEditLevel = new TfrmEditLevel(owner);
    frmAddLevel = new TfrmAddLevel(owner);
    frmInfo = new TfrmInfo(owner);
    frmAddPlayer = new TfrmAddPlayer(owner);
    frmBuyInPlayer = new TfrmBuyInPlayer(owner);
    frmResults = new TfrmResults(owner);
    frmChipValue = new TfrmChipValue(owner);
    frmClearData = new TfrmClearData(owner);

    tournamentClock = std::make_unique<TournamentClock>(*frmMainr5VedevEdudu);
    tournamentClock->runPrizeCalculation = [this] { frmMainr5VedevEdudu->tabSetup->btnCalc->click(); };
}

ProgramWindows::~ProgramWindows() = default;
