/*
 * Holds the program's windows and the subsystems that work on them as public members of one object
 * built from the services. The main window and every subsystem are owned through unique pointers,
 * while the other eight windows are plain pointers that nothing in this header deletes.
 */
#pragma once

#include "gui/Services.h"

#include <memory>

class TfrmMainr5VedevEdudu;
class TfrmEditLevel;
class TfrmAddLevel;
class TfrmInfo;
class TfrmAddPlayer;
class TfrmBuyInPlayer;
class TfrmResults;
class TfrmChipValue;
class TfrmClearData;
class TournamentClock;
class BlindStructureEditor;
class TournamentFile;
class PrizeCalculation;
class ChipSlots;
struct PlayersAndEntries;
class ResultRecording;
class StatisticsView;
class TournamentDeletion;

// The nine windows of the program, created once in this order, main window first, and the
// subsystems that work on them.
class ProgramWindows
{
public:
    explicit ProgramWindows(Services &services);
    // Declared without a body, so each unique pointer's deleter runs where the forward-declared
    // types are complete.
    ~ProgramWindows();

    std::unique_ptr<TfrmMainr5VedevEdudu> frmMainr5VedevEdudu;
    TfrmEditLevel *frmEditLevel;
    TfrmAddLevel *frmAddLevel;
    TfrmInfo *frmInfo;
    TfrmAddPlayer *frmAddPlayer;
    TfrmBuyInPlayer *frmBuyInPlayer;
    TfrmResults *frmResults;
    TfrmChipValue *frmChipValue;
    TfrmClearData *frmClearData;

    std::unique_ptr<TournamentClock> tournamentClock;
    std::unique_ptr<BlindStructureEditor> blindStructureEditor;
    std::unique_ptr<TournamentFile> tournamentFile;
    std::unique_ptr<PrizeCalculation> prizeCalculation;
    std::unique_ptr<ChipSlots> chipSlots;
    std::unique_ptr<PlayersAndEntries> players;
    std::unique_ptr<ResultRecording> resultRecording;
    std::unique_ptr<StatisticsView> statisticsView;
    std::unique_ptr<TournamentDeletion> tournamentDeletion;
};
