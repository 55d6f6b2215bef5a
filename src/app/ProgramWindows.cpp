#include "app/ProgramWindows.h"

#include "app/ClickableLabel.h"
#include "app/SetupTab.h"
#include "app/TimerTab.h"
#include "app/ufrmInfo.h"
#include "app/ufrmMainr5VedevEdudu.h"
#include "chips/ChipSlots.h"
#include "chips/ufrmChipValue.h"
#include "clock/TournamentClock.h"
#include "players/PlayersAndEntries.h"
#include "players/ufrmAddPlayer.h"
#include "players/ufrmBuyInPlayer.h"
#include "prizes/PrizeCalculation.h"
#include "prizes/ResultRecording.h"
#include "prizes/ufrmResults.h"
#include "stats/StatisticsView.h"
#include "stats/TournamentDeletion.h"
#include "stats/ufrmClearData.h"
#include "structure/BlindStructureEditor.h"
#include "structure/TournamentFile.h"
#include "structure/ufrmAddLevel.h"
#include "structure/ufrmEditLevel.h"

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
    frmResults = new TfrmResults(services.prompter, owner);
    frmChipValue = new TfrmChipValue(*frmMainr5VedevEdudu);
    frmClearData = new TfrmClearData(owner);

    blindStructureEditor = std::make_unique<BlindStructureEditor>(*frmMainr5VedevEdudu, *frmAddLevel, *frmEditLevel);
    tournamentFile = std::make_unique<TournamentFile>(*frmMainr5VedevEdudu);
    prizeCalculation = std::make_unique<PrizeCalculation>(*frmMainr5VedevEdudu, true);
    tournamentClock = std::make_unique<TournamentClock>(*frmMainr5VedevEdudu);
    tournamentClock->runPrizeCalculation = [this] { prizeCalculation->CalculatePriceStructure(); };
    chipSlots = std::make_unique<ChipSlots>(*frmMainr5VedevEdudu, *frmChipValue);
    players = std::make_unique<PlayersAndEntries>(*frmMainr5VedevEdudu, *frmAddPlayer, *frmBuyInPlayer,
                                                  *prizeCalculation);
    resultRecording = std::make_unique<ResultRecording>(*frmMainr5VedevEdudu, *frmResults);
    tournamentClock->recordResults = [this] { resultRecording->RecordResults(); };
    statisticsView = std::make_unique<StatisticsView>(*frmMainr5VedevEdudu);
    tournamentDeletion = std::make_unique<TournamentDeletion>(*frmMainr5VedevEdudu, *frmClearData);

    // Image1Click: either logo opens the about dialog.
    for (ClickableLabel *logo : {frmMainr5VedevEdudu->tabTimer->Image1, frmMainr5VedevEdudu->tabSetup->Image2})
        QObject::connect(logo, &ClickableLabel::clicked, frmInfo, &TfrmInfo::showAnimated);
}

ProgramWindows::~ProgramWindows() = default;
