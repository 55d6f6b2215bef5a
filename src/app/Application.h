#pragma once

#include "app/Services.h"

#include <memory>

class AboutDialog;
class BuyIn;
class ChipValueSetsDialog;
class ClearResultsDialog;
class ClockActions;
class Database;
class DatabaseSteps;
class DatabaseThread;
class Elimination;
class EntrantRequests;
class EntrantUndo;
class JournalFile;
class JournalResume;
class JournalWarning;
class LeagueTab;
class Journaling;
class LiveView;
class MainWindow;
class PrizeCalculator;
class QtDocumentPrinter;
class ProgramEnding;
class PlayerRegisterDialog;
class ResultRecording;
class ResultsTab;
class SeatPrinting;
class SetupTab;
class TableRequests;
class TablesTab;
class StructureEditor;
class StructureGeneration;
class TimerController;
class TimerTab;
class Tournament;
class TournamentFile;
class TournamentFileController;
class TournamentScreen;

// The composition root: builds the tournament, the database's thread and the windows, and wires
// what the windows ask for to whoever does it. The flows and their dialogs are made when first used. The window comes
// up with the Setup tab; the Timer, Results, Tables and League tabs are made once it has first been drawn. A database
// file that is there already is opened then too; otherwise (first run, server) before the windows are
// built. Every statement runs on the database's thread; the windows wait for the answers without
// holding up the clock.
class Application
{
public:
    explicit Application(Services &services);
    ~Application();

    MainWindow &mainWindow() { return *m_mainWindow; }
    // A signal from the system closes the main window without the question a running tournament asks.
    void endOn(ProgramEnding &ending);
    Tournament &tournament() { return *m_tournament; }
    // The connection, for tests and tools that look into the database while no step runs.
    Database &database();
    // What follows once the window has first been drawn: the Timer, Results and Tables tabs are made, and
    // the database is opened unless that was tried already. Later calls do nothing more.
    void finishStart();
    // Whether the database opened at start.
    bool databaseConnected() const { return m_databaseConnected; }
    // The room's screen, made and shown when first asked for.
    TournamentScreen &openTournamentScreen();
    LiveView &liveView() { return *m_liveView; }
    ClockActions &clockActions() { return *m_clockActions; }

private:
    void openDatabase();
    bool connectDatabase();
    void wireSetupTab();
    void wireTimerTab();
    void wireTablesTab();
    void startJournal();
    void offerResume(JournalResume &resume);
    template <typename Dialog, typename... Arguments>
    Dialog &dialog(Dialog *&made, Arguments &...arguments);
    PrizeCalculator &prizeCalculator();
    StructureEditor &structureEditor();
    StructureGeneration &structureGeneration();
    EntrantRequests &entrantRequests();
    BuyIn &buyIn();
    ResultRecording &resultRecording();
    void showResultsOnTab();
    TimerController &timerController();
    TableRequests &tableRequests();
    SeatPrinting &seatPrinting();

    Services &m_services;
    // First, so that it goes last.
    std::unique_ptr<DatabaseThread> m_databaseThread;
    std::unique_ptr<DatabaseSteps> m_databaseSteps;
    bool m_databaseOpenTried = false;
    bool m_databaseConnected = false;
    std::unique_ptr<Tournament> m_tournament;
    std::unique_ptr<TournamentFile> m_tournamentFile;
    std::unique_ptr<TournamentFileController> m_tournamentFileController;
    SetupTab *m_setupTab = nullptr;
    TimerTab *m_timerTab = nullptr;
    ResultsTab *m_resultsTab = nullptr;
    TablesTab *m_tablesTab = nullptr;
    LeagueTab *m_leagueTab = nullptr;
    std::unique_ptr<QtDocumentPrinter> m_printer;
    // Undo of the entrants' actions, shown in the main window and on the tournament screen, so it goes after them.
    std::unique_ptr<EntrantUndo> m_entrantUndo;
    std::unique_ptr<MainWindow> m_mainWindow;
    // The flows, made when first asked for.
    std::unique_ptr<StructureEditor> m_structureEditor;
    std::unique_ptr<StructureGeneration> m_structureGeneration;
    std::unique_ptr<PrizeCalculator> m_prizeCalculator;
    std::unique_ptr<EntrantRequests> m_entrantRequests;
    std::unique_ptr<BuyIn> m_buyIn;
    std::unique_ptr<ResultRecording> m_resultRecording;
    // The clock's commands, for the Timer tab, the main window's keys and the tournament screen.
    ClockActions *m_clockActions = nullptr;
    // "Eliminate…" on the Timer tab and the tournament screen; owned by the main window.
    Elimination *m_elimination = nullptr;
    TimerController *m_timerController = nullptr;
    TableRequests *m_tableRequests = nullptr;
    SeatPrinting *m_seatPrinting = nullptr;
    // Made when first opened, owned by the main window.
    AboutDialog *m_aboutDialog = nullptr;
    PlayerRegisterDialog *m_playerRegisterDialog = nullptr;
    ClearResultsDialog *m_clearResultsDialog = nullptr;
    ChipValueSetsDialog *m_chipValueSetsDialog = nullptr;
    TournamentScreen *m_tournamentScreen = nullptr;
    std::unique_ptr<LiveView> m_liveView;
    std::unique_ptr<JournalFile> m_journalFile;
    std::unique_ptr<JournalWarning> m_journalWarning;
    // Last, so that it goes first and hears nothing of the program's own ending.
    std::unique_ptr<Journaling> m_journaling;
};
