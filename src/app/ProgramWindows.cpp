/*
 * Creates the main window and its dialogs, then the helper objects that act on them, handing each
 * helper the forms it needs and linking the clock to prize calculation and result recording
 * through callbacks. The order of construction follows these dependencies: each helper is made
 * only after every object it takes by reference.
 */
#include "app/ProgramWindows.h"

#include "gui/widgets/ClickableLabel.h"
#include "gui/SetupTab.h"
#include "gui/TimerTab.h"
#include "gui/ufrmInfo.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/chips/ChipSlots.h"
#include "gui/chips/ufrmChipValue.h"
#include "gui/clock/TournamentClock.h"
#include "gui/players/PlayersAndEntries.h"
#include "gui/players/ufrmAddPlayer.h"
#include "gui/players/ufrmBuyInPlayer.h"
#include "gui/prizes/PrizeCalculation.h"
#include "gui/prizes/ResultRecording.h"
#include "gui/prizes/ufrmResults.h"
#include "gui/stats/StatisticsView.h"
#include "gui/stats/TournamentDeletion.h"
#include "gui/stats/ufrmClearData.h"
#include "gui/structure/BlindStructureEditor.h"
#include "gui/structure/TournamentFile.h"
#include "gui/structure/ufrmAddLevel.h"
#include "gui/structure/ufrmEditLevel.h"

ProgramWindows::ProgramWindows(Services &services)
    : frmMainr5VedevEdudu(std::make_unique<TfrmMainr5VedevEdudu>(services))
{
    // The dialogs belong to the main window and live as long as it does.
    QWidget *owner = frmMainr5VedevEdudu.get();
    // Parented to the main window, so Qt deletes them with it; they are held here by raw pointer
    // only.
    frmEditLevel = new TfrmEditLevel(owner);
    frmAddLevel = new TfrmAddLevel(owner);
    frmInfo = new TfrmInfo(owner);
    frmAddPlayer = new TfrmAddPlayer(owner);
    frmBuyInPlayer = new TfrmBuyInPlayer(owner);
    frmResults = new TfrmResults(services.prompter, owner);
    // This dialog gets the main window by reference rather than as its parent.
    frmChipValue = new TfrmChipValue(*frmMainr5VedevEdudu);
    frmClearData = new TfrmClearData(owner);

    blindStructureEditor = std::make_unique<BlindStructureEditor>(*frmMainr5VedevEdudu, *frmAddLevel, *frmEditLevel);
    tournamentFile = std::make_unique<TournamentFile>(*frmMainr5VedevEdudu);
    prizeCalculation = std::make_unique<PrizeCalculation>(*frmMainr5VedevEdudu, true);
    tournamentClock = std::make_unique<TournamentClock>(*frmMainr5VedevEdudu);
    // The callbacks capture this and look up the helper only when they are called, so the clock
    // can call into a helper made after it.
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

// Defined here, where every owned type is complete, as the unique_ptr deleters need.
ProgramWindows::~ProgramWindows() = default;
