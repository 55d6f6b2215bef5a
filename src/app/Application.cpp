/*
 * Builds the program's parts in a fixed order and wires each window request to the object that
 * handles it. The constructor makes the database thread and its steps, the tournament, the Setup
 * tab, the main window and the journal. It then queues finishStart for after the first paint;
 * finishStart makes the remaining tabs and opens the database. Most flows and dialogs are made by
 * getters on their first call, and the request lambdas call those getters, so nothing is built
 * before it is used. m_databaseOpenTried ensures the database is opened at most once, and
 * m_databaseConnected is read later by the structure generator and the chip value sets.
 */
#include "app/Application.h"

#include "app/LiveView.h"
#include "app/ProgramEnding.h"
#include "core/Tournament.h"
#include "core/journal/JournalFile.h"
#include "core/journal/JournalResume.h"
#include "core/journal/Journaling.h"
#include "core/structure/TournamentFile.h"
#include "gui/Asking.h"
#include "gui/BuyIn.h"
#include "gui/ClockActions.h"
#include "gui/DatabaseSteps.h"
#include "gui/Elimination.h"
#include "gui/EntrantRequests.h"
#include "gui/EntrantUndo.h"
#include "gui/JournalWarning.h"
#include "gui/LeagueTab.h"
#include "gui/MainWindow.h"
#include "gui/PrizeCalculator.h"
#include "gui/Prompter.h"
#include "gui/QtDocumentPrinter.h"
#include "gui/ResultRecording.h"
#include "gui/ResultsTab.h"
#include "gui/SeatPrinting.h"
#include "gui/SetupTab.h"
#include "gui/StructureEditor.h"
#include "gui/StructureGeneration.h"
#include "gui/TableRequests.h"
#include "gui/TablesTab.h"
#include "gui/TimerController.h"
#include "gui/TimerTab.h"
#include "gui/TournamentFileController.h"
#include "gui/TournamentScreen.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/ChipValueSetsDialog.h"
#include "gui/dialogs/ClearResultsDialog.h"
#include "gui/dialogs/PlayerRegisterDialog.h"
#include "gui/widgets/ButtonStyle.h"
#include "storage/Database.h"
#include "storage/DatabaseStartup.h"
#include "storage/DatabaseTables.h"
#include "storage/DatabaseThread.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

#include <cstdlib>
#include <unistd.h>

// The initializers depend on declaration order in the header: m_databaseThread is declared before
// m_databaseSteps, so the thread exists when the steps take a reference to it.
Application::Application(Services &services)
    : m_services(services)
    , m_databaseThread(std::make_unique<DatabaseThread>(services.database))
    , m_databaseSteps(std::make_unique<DatabaseSteps>(*m_databaseThread, services.time, services.prompter))
{
    // The first-run message comes before the window is on screen; an existing file is opened once
    // the window is up, so that the engine's start does not hold the window back.
    const DatabaseLocation &location = services.database;
    // openDatabase sets m_databaseOpenTried, so when the database is opened here the later call
    // from finishStart returns at once. m_resultsTab is still null at this point, so no tab is
    // told the state.
    if (location.isServer() || !QFileInfo::exists(location.database))
        openDatabase();

    // Sound paths are made by plain concatenation, so services.dataFolder must end with a
    // separator: "/data/" gives "/data/sx/nl.wav".
    m_tournament =
        std::make_unique<Tournament>(services.time, services.sound, services.dataFolder + QStringLiteral("sx/nl.wav"));
    m_tournament->sounds().setWarningSoundFile(services.dataFolder + QStringLiteral("sx/warn.wav"));
    m_tournamentFile =
        std::make_unique<TournamentFile>(m_tournament->settings(), m_tournament->structure(), services.dataFolder);
    m_tournamentFileController =
        std::make_unique<TournamentFileController>(*m_tournamentFile, m_tournament->settings(), services.prompter);

    Tournament &tournament = *m_tournament;
    // Set before any widget is made, so every widget is drawn with this style; QApplication takes
    // ownership of the style object.
    QApplication::setStyle(new ButtonStyle);
    // Made before the Setup tab, because the tab is given the undo action in its constructor.
    m_entrantUndo = std::make_unique<EntrantUndo>(tournament.entrantActions(), tournament.entrantHistory(),
                                                  tournament.clock(), services.prompter);
    m_setupTab = new SetupTab(tournament.settings(), tournament.structure(), tournament.entrants(), tournament.clock(),
                              m_entrantUndo->action());
    m_mainWindow = std::make_unique<MainWindow>(m_setupTab, *m_databaseThread, tournament.clock(), services.prompter,
                                                services.settings);
    m_entrantUndo->addTo(m_mainWindow.get());
    QObject::connect(m_mainWindow.get(), &MainWindow::screenRequested, m_mainWindow.get(),
                     [this] { openTournamentScreen(); });

    // The flows behind the tabs' requests are made when first asked for (structureEditor() and the
    // rest), so that the first frame waits only for what it shows.
    QWidget *window = m_mainWindow.get();
    // Calling entrantRequests() here makes EntrantRequests, and through it PrizeCalculator, during
    // construction rather than on first request.
    m_elimination = new Elimination(tournament.entrants(), tournament.clock(), entrantRequests(), window);
    m_clockActions = new ClockActions(tournament.clock(), window);
    // The first Start or End makes TimerController, which in turn makes ResultRecording through
    // resultRecording().
    QObject::connect(m_clockActions->action(ClockActions::Id::Start), &QAction::triggered, window,
                     [this] { timerController().start(); });
    QObject::connect(m_clockActions->action(ClockActions::Id::End), &QAction::triggered, window,
                     [this] { timerController().end(); });
    m_liveView =
        std::make_unique<LiveView>(tournament.board(), tournament.clock(), tournament.seating(),
                                   services.liveViewAddress, services.pluginFolders, services.settings, window);
    // The flows behind the Setup tab's signals are only reached through getters inside lambdas, so
    // wiring here builds none of them.
    wireSetupTab();
    // Must run before anything can call resultRecording(), which connects to m_journaling; it also
    // needs m_liveView, which was made just above.
    startJournal();
    // Queued: the whole window is drawn and on screen before the rest is made.
    QObject::connect(
        m_mainWindow.get(), &MainWindow::firstPainted, m_mainWindow.get(), [this] { finishStart(); },
        Qt::QueuedConnection);
}

void Application::finishStart()
{
    // m_timerTab is set only inside this block, so a second call skips straight to openDatabase,
    // which also returns early.
    if (!m_timerTab) {
        Tournament &tournament = *m_tournament;
        m_timerTab = new TimerTab(tournament.clock(), tournament.sounds(), tournament.chips(), tournament.board(),
                                  *m_clockActions, m_elimination->action());
        m_elimination->addTo(m_timerTab);
        m_resultsTab = new ResultsTab(*m_databaseSteps);
        // The printer is parented to the main window and is given only to the League tab.
        m_printer = std::make_unique<QtDocumentPrinter>(m_mainWindow.get());
        m_leagueTab = new LeagueTab(*m_databaseSteps, m_services.prompter, *m_printer);
        m_tablesTab = new TablesTab(tournament.settings(), tournament.seating(), tournament.entrants());
        m_mainWindow->addLaterTabs(m_timerTab, m_resultsTab, m_tablesTab, m_leagueTab);
        QObject::connect(m_leagueTab, &LeagueTab::pageChanged, m_liveView.get(), &LiveView::showLeague);
        // Makes the connection from recording to the Results tab in case the recording was made
        // before this tab existed.
        showResultsOnTab();
        wireTimerTab();
        wireTablesTab();
    }
    // Runs after the tabs exist, so m_resultsTab is set and can show whether the open worked.
    openDatabase();
}

void Application::openDatabase()
{
    if (m_databaseOpenTried)
        return;
    // Set before the attempt, so a failed open is not retried by a later call.
    m_databaseOpenTried = true;
    // The generator and the chip value sets read this flag each time they are asked for.
    m_databaseConnected = connectDatabase();
    if (m_resultsTab)
        m_resultsTab->showDatabaseState();
}

// When the file cannot be opened the director is told first; a server that cannot be reached is
// named with the reason, and play goes on without the database.
bool Application::connectDatabase()
{
    // The lambda runs on the database thread and writes its result into the answer's value; the
    // window thread waits for the answer.
    const DatabaseAnswer<StartupOpen> opened = m_databaseSteps->ask<StartupOpen>(
        nullptr, [](DatabaseTables &tables, StartupOpen &open) { open = openAtStart(tables.database); });
    // A failure is shown first; the answer is then not done, so the next check returns false.
    if (opened.failure)
        m_services.prompter.showMessage(opened.failure->message());
    if (!opened.isDone())
        return false;
    // Any other result is treated as a first run: the user is told, then finishFirstRun is asked
    // for in a second step.
    if (opened.value == StartupOpen::Opened)
        return true;
    m_services.prompter.showInformation(
        QStringLiteral("r5VedevEdudu is started for the first time and will now register the Database DLL"));
    const DatabaseAnswer<bool> retried = m_databaseSteps->ask<bool>(
        nullptr, [](DatabaseTables &tables, bool &open) { open = finishFirstRun(tables.database); });
    // Connected only if the second step completed and returned true.
    return retried.isDone() && retried.value;
}

Application::~Application()
{
    // The journal is written with every action, so nothing is lost when a step that a server keeps
    // waiting is not waited for without end.
    if (m_databaseThread->stop(std::chrono::seconds(3)))
        return;
    const char message[] = "r5VedevEdudu: the database server did not answer; the program ended without it\n";
    // sizeof message - 1 leaves out the terminating NUL. ::write sends the text straight to the
    // descriptor, before std::_Exit ends the process without running the remaining destructors.
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    std::_Exit(EXIT_FAILURE);
}

Database &Application::database()
{
    return m_databaseThread->database();
}

TournamentScreen &Application::openTournamentScreen()
{
    // Made once with the main window as parent; undo and elimination are added to it on that first
    // call only.
    if (!m_tournamentScreen) {
        Tournament &tournament = *m_tournament;
        m_tournamentScreen = new TournamentScreen(tournament.board(), tournament.chips(), tournament.seatNotices(),
                                                  *m_clockActions, m_services.settings, m_mainWindow.get());
        m_entrantUndo->addTo(m_tournamentScreen);
        m_elimination->addTo(m_tournamentScreen);
    }
    // Opens the screen on every call, including when it already exists.
    m_tournamentScreen->open();
    return *m_tournamentScreen;
}

PrizeCalculator &Application::prizeCalculator()
{
    if (!m_prizeCalculator)
        m_prizeCalculator = std::make_unique<PrizeCalculator>(m_tournament->prizeCalculation(), m_services.prompter);
    return *m_prizeCalculator;
}

StructureEditor &Application::structureEditor()
{
    if (!m_structureEditor) {
        Tournament &tournament = *m_tournament;
        m_structureEditor = std::make_unique<StructureEditor>(tournament.settings(), tournament.structure(),
                                                              m_services.prompter, m_mainWindow.get());
    }
    return *m_structureEditor;
}

StructureGeneration &Application::structureGeneration()
{
    if (!m_structureGeneration) {
        Tournament &tournament = *m_tournament;
        m_structureGeneration = std::make_unique<StructureGeneration>(
            tournament.settings(), tournament.structure(), tournament.chips(), tournament.clock(), *m_databaseSteps,
            m_services.prompter, m_mainWindow.get());
    }
    return *m_structureGeneration;
}

EntrantRequests &Application::entrantRequests()
{
    if (!m_entrantRequests) {
        Tournament &tournament = *m_tournament;
        // Needs prizeCalculator(), which is made first if it does not yet exist.
        m_entrantRequests =
            std::make_unique<EntrantRequests>(tournament.entrantActions(), tournament.entrants(), tournament.settings(),
                                              prizeCalculator(), m_services.prompter);
    }
    return *m_entrantRequests;
}

BuyIn &Application::buyIn()
{
    if (!m_buyIn) {
        Tournament &tournament = *m_tournament;
        m_buyIn = std::make_unique<BuyIn>(tournament.settings(), tournament.structure(), tournament.entrants(),
                                          tournament.entrantActions(), tournament.clock(), *m_databaseSteps,
                                          prizeCalculator(), m_services.prompter, m_mainWindow.get());
        // A buy-in that wants entrant details moves focus to the Setup tab's buy-in fields.
        QObject::connect(m_buyIn.get(), &BuyIn::buyInWanted, m_setupTab, &SetupTab::focusBuyIn);
    }
    return *m_buyIn;
}

// Written or discarded, the results end the journal's tournament.
ResultRecording &Application::resultRecording()
{
    if (!m_resultRecording) {
        Tournament &tournament = *m_tournament;
        m_resultRecording = std::make_unique<ResultRecording>(tournament.settings(), tournament.entrants(),
                                                              tournament.clock(), *m_databaseSteps, prizeCalculator(),
                                                              m_services.prompter, m_mainWindow.get());
        // m_journaling must already exist, or these connections would have no receiver;
        // startJournal runs in the constructor before any request can get here.
        QObject::connect(m_resultRecording.get(), &ResultRecording::resultsWritten, m_journaling.get(),
                         &Journaling::discard);
        QObject::connect(m_resultRecording.get(), &ResultRecording::resultsDiscarded, m_journaling.get(),
                         &Journaling::discard);
        showResultsOnTab();
    }
    return *m_resultRecording;
}

// The Results tab hears of results written once both it and the recording are there.
void Application::showResultsOnTab()
{
    // Called both here and from finishStart, and each of those blocks runs once, so only the
    // second of the two calls finds both objects and connects, exactly once.
    if (m_resultRecording && m_resultsTab)
        QObject::connect(m_resultRecording.get(), &ResultRecording::resultsWritten, m_resultsTab,
                         &ResultsTab::showResultsWritten);
}

TimerController &Application::timerController()
{
    if (!m_timerController) {
        Tournament &tournament = *m_tournament;
        // Needs the recording, so the first clock command makes both.
        m_timerController = new TimerController(tournament.clock(), tournament.chips(), resultRecording(),
                                                m_services.prompter, m_mainWindow.get());
    }
    return *m_timerController;
}

TableRequests &Application::tableRequests()
{
    if (!m_tableRequests) {
        Tournament &tournament = *m_tournament;
        m_tableRequests = new TableRequests(tournament.entrantSeating(), tournament.seating(), m_services.prompter,
                                            m_mainWindow.get());
    }
    return *m_tableRequests;
}

SeatPrinting &Application::seatPrinting()
{
    if (!m_seatPrinting) {
        Tournament &tournament = *m_tournament;
        m_seatPrinting =
            new SeatPrinting(tournament.seating(), tournament.settings(), m_services.prompter, m_mainWindow.get());
    }
    return *m_seatPrinting;
}

template <typename Dialog, typename... Arguments>
Dialog &Application::dialog(Dialog *&made, Arguments &...arguments)
{
    // made refers to the member pointer, so the first call stores the new dialog there. The
    // arguments are used only then; later calls return the existing dialog whatever is passed.
    if (!made)
        made = new Dialog(arguments..., m_mainWindow.get());
    return *made;
}

void Application::wireSetupTab()
{
    SetupTab *tab = m_setupTab;
    QObject::connect(tab, &SetupTab::newTournamentRequested, tab, [this] { structureEditor().newTournament(); });
    QObject::connect(tab, &SetupTab::addLevelRequested, tab, [this] { structureEditor().addLevel(); });
    // The chosen level is read when the request arrives, not when it is wired.
    QObject::connect(tab, &SetupTab::editLevelRequested, tab,
                     [this, tab] { structureEditor().editLevel(tab->chosenLevel()); });
    QObject::connect(tab, &SetupTab::deleteLevelRequested, tab, [this] { structureEditor().deleteLevel(); });
    // Passes m_databaseConnected as it is at the moment of the request.
    QObject::connect(tab, &SetupTab::generateStructureRequested, tab,
                     [this] { structureGeneration().openGenerator(m_databaseConnected); });
    QObject::connect(tab, &SetupTab::checkChipsRequested, tab, [this] { structureGeneration().checkChips(); });
    TournamentFileController *files = m_tournamentFileController.get();
    // The file controller is made in the constructor, so these signals connect to it directly
    // rather than through a getter.
    QObject::connect(tab, &SetupTab::saveRequested, files, &TournamentFileController::save);
    QObject::connect(tab, &SetupTab::loadRequested, files, &TournamentFileController::load);
    QObject::connect(tab, &SetupTab::calculateRequested, tab, [this] { prizeCalculator().calculate(); });
    QObject::connect(tab, &SetupTab::buyInRequested, tab, [this] { buyIn().buyIn(); });
    QObject::connect(tab, &SetupTab::eliminateRequested, tab,
                     [this](int chosen) { entrantRequests().eliminate(chosen); });
    QObject::connect(tab, &SetupTab::addOnRequested, tab, [this](int chosen) { entrantRequests().addOn(chosen); });
    QObject::connect(tab, &SetupTab::reEnterRequested, tab, [this](int chosen) { entrantRequests().reEnter(chosen); });
    QObject::connect(tab, &SetupTab::resetPlacesRequested, tab, [this] { entrantRequests().resetPlaces(); });
    QObject::connect(tab, &SetupTab::playerRegisterRequested, tab,
                     [this] { dialog(m_playerRegisterDialog, *m_databaseSteps, m_services.prompter).open(); });
    QObject::connect(tab, &SetupTab::clearResultsRequested, tab,
                     [this] { dialog(m_clearResultsDialog, *m_databaseSteps, m_services.prompter).open(); });
    QObject::connect(tab, &SetupTab::aboutRequested, tab, [this] { dialog(m_aboutDialog).showAnimated(); });
}

void Application::wireTimerTab()
{
    TimerTab *tab = m_timerTab;
    Tournament &tournament = *m_tournament;
    QObject::connect(tab, &TimerTab::screenRequested, tab, [this] { openTournamentScreen(); });
    QObject::connect(tab, &TimerTab::chipValueRequested, tab,
                     [this](int slot) { timerController().chooseChipValue(slot); });
    QObject::connect(tab, &TimerTab::chipValueSetsRequested, tab, [this, &tournament] {
        // Refuses without a connection, before the dialog that needs one is made.
        if (!m_databaseConnected) {
            m_services.prompter.showInformation(QStringLiteral("No active Database connection."));
            return;
        }
        dialog(m_chipValueSetsDialog, *m_databaseSteps, tournament.chips(), m_services.prompter).open();
    });
    QObject::connect(tab, &TimerTab::aboutRequested, tab, [this] { dialog(m_aboutDialog).showAnimated(); });
    QObject::connect(tab, &TimerTab::liveViewRequested, tab, [this] { m_liveView->openDialog(); });
    // The view may have been turned on, and found wanting, before the tab was made.
    tab->showLiveViewProblem(m_liveView->problem());
    // After the current problem is shown, later problems reach the tab through this connection.
    QObject::connect(m_liveView.get(), &LiveView::problemFound, tab, &TimerTab::showLiveViewProblem);
}

void Application::wireTablesTab()
{
    TablesTab *tab = m_tablesTab;
    QObject::connect(tab, &TablesTab::drawRequested, tab, [this] { tableRequests().draw(); });
    QObject::connect(tab, &TablesTab::printRequested, tab, [this] { seatPrinting().print(); });
    QObject::connect(tab, &TablesTab::moveRequested, tab, [this](qint32 key) { tableRequests().chooseMove(key); });
}

// A tournament that did not end is offered first; from then on the journal follows play.
void Application::startJournal()
{
    // The journal lives in the data folder under a fixed name, so an unfinished tournament is
    // found on the next start.
    m_journalFile = std::make_unique<JournalFile>(m_services.dataFolder + QStringLiteral("running.r5j"));
    m_journaling = std::make_unique<Journaling>(*m_tournament, *m_journalFile, m_services.time);
    m_journalWarning = std::make_unique<JournalWarning>(*m_journaling, m_services.prompter);
    // Connected before the resume, so a live view restarted by the resume is recorded in the
    // journal.
    QObject::connect(m_liveView.get(), &LiveView::switched, m_journaling.get(), &Journaling::setLiveViewOn);
    JournalResume resume(*m_journalFile, *m_tournament);
    // resume is a local object; this connection lasts only while offerResume runs.
    QObject::connect(&resume, &JournalResume::liveViewWasOn, m_liveView.get(), &LiveView::start);
    offerResume(resume);
    // Saves the state reached after resuming or declining, so from here on the journal follows
    // play.
    m_journaling->save();
}

void Application::offerResume(JournalResume &resume)
{
    const Outcome found = resume.find();
    // An outcome that is not a question is only shown to the user, and nothing is resumed.
    if (!found.isQuestion()) {
        Asking::show(m_services.prompter, found);
        return;
    }
    if (m_services.prompter.confirm(found.text()))
        resume.resume();
    else
        resume.decline();
}

// The clock as it is when the signal comes goes into the journal before the window closes.
void Application::endOn(ProgramEnding &ending)
{
    ending.setMainWindow(m_mainWindow.get());
    QObject::connect(&ending, &ProgramEnding::ending, m_journaling.get(), &Journaling::save);
    // Connected after the save: Qt calls the slots in the order they were connected, so the
    // journal is written before the window closes.
    QObject::connect(&ending, &ProgramEnding::ending, m_mainWindow.get(), &MainWindow::closeWithoutQuestion);
}
