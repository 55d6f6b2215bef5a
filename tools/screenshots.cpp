// Saves a picture of each tab of the main window (and of the Timer tab on a laptop's screen too), as
// it shows on a real X server, with a demonstration tournament on it: a blind structure, nine players
// bought in, the clock running in level 3, and a few recorded tournaments in the statistics and in a
// league; then the seats drawn on the Tables tab, the structure generator, and the tournament screen
// showing a move.
#include "app/Application.h"
#include "app/ProgramFolder.h"
#include "core/TimeSource.h"
#include "core/Tournament.h"
#include "core/clock/TournamentClock.h"
#include "core/entrants/EntrantList.h"
#include "core/prizes/PrizeCalculation.h"
#include "core/settings/ProgramSettings.h"
#include "core/structure/BlindStructure.h"
#include "core/structure/TournamentSettings.h"
#include "core/text/DateTime.h"
#include "gui/MainWindow.h"
#include "gui/QtPrompter.h"
#include "gui/QtSoundPlayer.h"
#include "gui/TournamentScreen.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "storage/Database.h"
#include "storage/Leagues.h"
#include "storage/PlayerRegister.h"
#include "storage/ProgramSchema.h"
#include "storage/ResultRecorder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace {

const QStringList nicknames = {QStringLiteral("Anna"),  QStringLiteral("Ben"),    QStringLiteral("Chloé"),
                               QStringLiteral("Dario"), QStringLiteral("Esther"), QStringLiteral("Finn"),
                               QStringLiteral("Greta"), QStringLiteral("Hakim"),  QStringLiteral("Ines")};

// The system's time, with a monotonic face the tool can wind forward to put the clock deep into a level.
class WindableTimeSource : public TimeSource
{
public:
    double now() const override { return m_system.now(); }
    Instant monotonic() const override { return m_system.monotonic() + m_wound; }

    void windTo(Instant moment) { m_wound += moment - monotonic(); }

private:
    SystemTimeSource m_system;
    std::chrono::milliseconds m_wound{0};
};

void registerPlayers(Database &database)
{
    PlayerRegister players(database);
    for (const QString &nickname : nicknames)
        players.save(RegisteredPlayer{QString(), nickname, nickname, QStringLiteral("Demo"),
                                      nickname.toLower() + QStringLiteral("@example.org")});
}

// Three earlier tournaments of the club, so that the statistics have something to show.
void recordEarlierTournaments(Database &database, const QList<RegisteredPlayer> &players, double today)
{
    ResultRecorder recorder(database);
    for (int week = 3; week >= 1; --week) {
        TournamentRecord tournament;
        tournament.name = QStringLiteral("Friday Night Freezeout");
        tournament.players = 6;
        tournament.buyIn = 10;
        tournament.prizeTotal = 60;
        tournament.start = std::floor(today) - 7 * week + 0.8;
        tournament.end = tournament.start + 0.15;
        QList<ResultRecord> results;
        for (int place = 1; place <= 6; ++place) {
            const RegisteredPlayer &player = players[(place + week) % players.size()];
            const double won = place == 1 ? 36 : place == 2 ? 18 : place == 3 ? 6 : 0;
            results << ResultRecord{player.id.toInt(), place, 10, won};
        }
        recorder.store(tournament, results);
    }
}

// A league over the earlier tournaments: points by a table, the best two counting.
void makeLeague(Database &database, double today)
{
    LeagueDefinition league;
    league.name = QStringLiteral("Friday Season");
    league.from = DateTime::toQDateTime(today).date().addDays(-28);
    league.to = DateTime::toQDateTime(today).date();
    league.nameContains = QStringLiteral("Friday");
    league.formula = PointsFormula::Kind::Table;
    league.formulaText = QStringLiteral("10 7 5 3 2 1");
    league.bestOf = 2;
    Leagues leagues(database);
    leagues.prepare();
    leagues.save(league, {});
}

void fillDemo(Application &application, double today)
{
    Tournament &tournament = application.tournament();
    TournamentSettings &settings = tournament.settings();
    settings.setName(QStringLiteral("Friday Night Freezeout"));
    settings.setLevelMinutes(20);
    settings.setPauseMinutes(10);
    settings.setBuyIn(10);
    settings.setPrizeMoney(15);
    const QList<int> shares = {50, 30, 20};
    for (int place = 1; place <= shares.size(); ++place)
        settings.setPercentage(place, shares[place - 1]);

    const QList<QList<int>> blinds = {{0, 25, 50, 0},      {0, 50, 100, 0},    {10, 75, 150, 1},  {25, 100, 200, 0},
                                      {25, 150, 300, 0},   {50, 200, 400, 1},  {75, 300, 600, 0}, {100, 400, 800, 0},
                                      {100, 600, 1200, 1}, {200, 800, 1600, 0}};
    QList<Level> levels;
    for (const QList<int> &level : blinds)
        levels << Level{level[0], level[1], level[2], level[3] != 0};
    tournament.structure().setLevels(levels);

    Database &database = application.database();
    registerPlayers(database);
    QList<RegisteredPlayer> players;
    PlayerRegister(database).readAll([&](const RegisteredPlayer &player) { players << player; });
    recordEarlierTournaments(database, players, today);
    makeLeague(database, today);
    QList<Entrant> entrants;
    for (const RegisteredPlayer &player : players)
        entrants << Entrant{
            player.id.toInt(), player.nickname, player.firstName, player.lastName, player.email, 0, 10, 0, 0, {}};
    entrants[4].place = 9;
    entrants[7].place = 8;
    entrants[1].spent = 20;
    tournament.entrants().setEntrants(entrants);
    settings.setPlayers(static_cast<qint32>(entrants.size()));
    Answers answers;
    answers.addYes(PrizeCalculation::sumBelowHundredQuestion());
    tournament.prizeCalculation().calculate(answers);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qtApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("r5VedevEdudu"));
    const QString outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(outputFolder);

    QTemporaryDir programFolder;
    QtPrompter prompter;
    WindableTimeSource time;
    // The first-run message would wait for a click: the demonstration starts from an existing database.
    QDir(programFolder.path()).mkpath(QStringLiteral("Data"));
    const ProgramFolder folder(programFolder.path());
    QtSoundPlayer sound(folder.pluginFolders());
    ProgramSettings settings(folder.settingsFolder());
    Services services = Services::inFolder(folder, prompter, time, sound, settings);
    {
        Database database(services.database);
        database.create(programSchema());
    }
    Application application(services);
    MainWindow &window = application.mainWindow();
    prompter.setParent(&window);
    fillDemo(application, time.now());
    window.show();
    // What the event loop does once the window is drawn: the other tabs, the database.
    application.finishStart();

    const auto save = [&](const QString &name, QWidget *shown = nullptr) {
        QApplication::processEvents();
        const QString file = outputFolder + QStringLiteral("/%1.png").arg(name);
        if (!(shown ? shown : &window)->grab().save(file)) {
            QTextStream(stderr) << "Cannot write " << file << '\n';
            return false;
        }
        return true;
    };
    const auto tab = [&](const char *name) { return window.findChild<QWidget *>(QString::fromLatin1(name)); };
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("pControl"));

    if (!save(QStringLiteral("setup")))
        return 1;
    tabs->setCurrentWidget(tab("tabTimer"));
    window.findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
    // Into level 3, with 12:37 left of it.
    TournamentClock &clock = application.tournament().clock();
    while (clock.currentLevel() < 3) {
        time.windTo(clock.levelEnd());
        clock.levelTick();
    }
    time.windTo(clock.levelEnd() - std::chrono::milliseconds((12 * 60 + 37) * 1000 + 500));
    clock.levelTick();
    if (!save(QStringLiteral("timer")))
        return 1;
    // A laptop's screen of 1366 × 768, less its panel.
    window.resize(1366, 728);
    if (!save(QStringLiteral("timer-1366")))
        return 1;
    window.resize(MainWindow::openingSize);
    tabs->setCurrentWidget(tab("tabResult"));
    window.findChild<GridView *>(QStringLiteral("sgResultP"))->selectRow(4);
    window.findChild<GridView *>(QStringLiteral("sgResultT"))->selectRow(0);
    if (!save(QStringLiteral("results")))
        return 1;
    tabs->setCurrentWidget(tab("tsLeague"));
    window.findChild<GridView *>(QStringLiteral("sgStandings"))->selectRow(0);
    if (!save(QStringLiteral("league")))
        return 1;

    // Seven players left on two tables of four; one moved by hand to the other table.
    Tournament &tournament = application.tournament();
    SeatingSettings seating;
    seating.seatsPerTable = 4;
    tournament.settings().setSeating(seating);
    tournament.entrantSeating().draw({});
    const SeatingPlan &plan = tournament.seating().plan();
    const SeatingTable &first = plan.tables().constFirst();
    tournament.seating().moveByHand(first.at(first.occupiedSeats().constFirst()).key,
                                    {2, plan.table(2)->emptySeats().constFirst()});
    tabs->setCurrentWidget(tab("tsTables"));
    if (!save(QStringLiteral("tables")))
        return 1;

    // The generator on the worked evening: 20 players of 10,000 chips, four hours, 25s to 5,000s.
    const QStringList caseValues{QStringLiteral("25"),   QStringLiteral("100"),  QStringLiteral("500"),
                                 QStringLiteral("1000"), QStringLiteral("5000"), QStringLiteral("0")};
    for (int slot = 0; slot < ChipSet::slotCount; ++slot)
        application.tournament().chips().setValue(slot, caseValues[slot]);
    tabs->setCurrentWidget(tab("tabSetup"));
    window.findChild<QPushButton *>(QStringLiteral("btnGenerateStructure"))->click();
    auto *generator = window.findChild<QDialog *>(QStringLiteral("frmGenerateStructure"));
    generator->findChild<IntegerEdit *>(QStringLiteral("ePlayers"))->setValue(20);
    generator->findChild<IntegerEdit *>(QStringLiteral("eStack"))->setValue(10000);
    if (!save(QStringLiteral("generator"), generator))
        return 1;
    generator->close();

    TournamentScreen &screen = application.openTournamentScreen();
    screen.showNormal();
    screen.resize(1280, 720);
    QApplication::processEvents();
    return screen.grab().save(outputFolder + QStringLiteral("/screen-moves.png")) ? 0 : 1;
}
