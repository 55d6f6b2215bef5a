// Saves a picture of each tab of the main window, as it shows on a real X server, with a
// demonstration tournament on it: a blind structure, nine players bought in, the clock running in
// level 3, and a few recorded tournaments in the statistics.
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramFolder.h"
#include "app/ProgramWindows.h"
#include "gui/QtPrompter.h"
#include "gui/QtSoundPlayer.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "core/TimeSource.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/clock/TournamentClock.h"
#include "gui/players/EntrantGrid.h"
#include "storage/PlayerRegister.h"
#include "gui/prizes/PrizeCalculation.h"
#include "gui/prizes/TournamentRecord.h"
#include "storage/Database.h"
#include "storage/DatabaseSettings.h"
#include "storage/ProgramSchema.h"
#include "gui/structure/BlindStructure.h"
#include "gui/structure/TournamentName.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>

namespace {

const QStringList nicknames = {QStringLiteral("Anna"),  QStringLiteral("Ben"),    QStringLiteral("Chloé"),
                               QStringLiteral("Dario"), QStringLiteral("Esther"), QStringLiteral("Finn"),
                               QStringLiteral("Greta"), QStringLiteral("Hakim"),  QStringLiteral("Ines")};

void registerPlayers(Database &database)
{
    for (const QString &nickname : nicknames)
        PlayerRegister::SavePlayer(database, RegisteredPlayer{QString(), nickname, nickname, QStringLiteral("Demo"),
                                                              nickname.toLower() + QStringLiteral("@example.org")});
}

// Three earlier tournaments of the club, so that the statistics have something to show.
void recordEarlierTournaments(Database &database, const QList<RegisteredPlayer> &players, double today)
{
    for (int week = 3; week >= 1; --week) {
        TTournament tournament;
        tournament.tournamentName = QStringLiteral("Friday Night Freezeout");
        tournament.tournamentPlayers = 6;
        tournament.tournamentBuyIn = 10;
        tournament.tournamentPriceTotal = 60;
        tournament.tournamentStart = std::floor(today) - 7 * week + 0.8;
        tournament.tournamentEnd = tournament.tournamentStart + 0.15;
        QList<ResultRecord> results;
        for (int place = 1; place <= 6; ++place) {
            const RegisteredPlayer &player = players[(place + week) % players.size()];
            const double won = place == 1 ? 36 : place == 2 ? 18 : place == 3 ? 6 : 0;
            results << ResultRecord{player.id.toInt(), place, 10, won};
        }
        StoreTournament(database, tournament, results);
    }
}

void fillDemo(ProgramWindows &windows, double today)
{
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    SetupTab &setup = *window.tabSetup;
    window.workspace().tournament.tournamentName = QStringLiteral("Friday Night Freezeout");
    ShowTournamentName(window);
    setup.eLevelMin->setValue(20);
    setup.ePauseMin->setValue(10);
    setup.eBuyIn->setValue(10);
    setup.ePrice->setValue(15);
    const QList<int> shares = {50, 30, 20};
    for (int place = 1; place <= shares.size(); ++place)
        setup.percentEdit(place)->setValue(shares[place - 1]);

    BlindStructure levels(*setup.sgBlind);
    const QList<LevelValues> blinds = {{0, 25, 50, false},     {0, 50, 100, false},    {10, 75, 150, true},
                                       {25, 100, 200, false},  {25, 150, 300, false},  {50, 200, 400, true},
                                       {75, 300, 600, false},  {100, 400, 800, false}, {100, 600, 1200, true},
                                       {200, 800, 1600, false}};
    for (int row = 1; row <= blinds.size(); ++row)
        levels.writeLevel(row, blinds[row - 1]);

    Database &database = window.database();
    registerPlayers(database);
    QList<RegisteredPlayer> players;
    PlayerRegister::ReadAllPlayers(database, [&](const RegisteredPlayer &player) { players << player; });
    recordEarlierTournaments(database, players, today);
    QList<TPlayer> &entrants = window.workspace().entrants;
    for (const RegisteredPlayer &player : players)
        entrants << TPlayer{player.id, player.nickname, player.firstName, player.lastName, player.email, 0, 10, {}};
    entrants[4].place = 9;
    entrants[7].place = 8;
    entrants[1].spent = 20;
    setup.ePlayer->setValue(static_cast<qint32>(entrants.size()));
    RefreshEntrantGrid(*setup.sgPlayerIn, entrants);
    windows.prizeCalculation->CalculatePriceStructure();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("r5VedevEdudu"));
    const QString outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    QDir().mkpath(outputFolder);

    QTemporaryDir programFolder;
    QtPrompter prompter;
    SystemTimeSource time;
    QtSoundPlayer sound;
    // The first-run message would wait for a click: the demonstration starts from an existing database.
    QDir(programFolder.path()).mkpath(QStringLiteral("Data"));
    const ProgramFolder folder(programFolder.path());
    Services services{prompter, time, sound, folder.dataFolder(),
                      DatabaseSettings::location(folder.dataFolder(), folder.settingsFolder())};
    {
        Database database(services.database);
        database.create(programSchema());
    }
    ProgramWindows windows(services);
    TfrmMainr5VedevEdudu &window = *windows.frmMainr5VedevEdudu;
    fillDemo(windows, time.now());
    window.show();

    const auto save = [&](const QString &name) {
        QApplication::processEvents();
        const QString file = outputFolder + QStringLiteral("/%1.png").arg(name);
        if (!window.grab().save(file)) {
            QTextStream(stderr) << "Cannot write " << file << '\n';
            return false;
        }
        return true;
    };

    if (!save(QStringLiteral("setup")))
        return 1;
    window.pControl->setCurrentWidget(window.tabTimer);
    windows.tournamentClock->btnStartClick();
    // Into level 3, with 12:37 left of it.
    TLevel &level = window.workspace().currentLevelRecord;
    for (int advance = 0; advance < 2; ++advance) {
        level.levelEnd = time.monotonic();
        windows.tournamentClock->tLevelTimer();
    }
    level.levelEnd = time.monotonic() + std::chrono::milliseconds((12 * 60 + 37) * 1000 + 500);
    windows.tournamentClock->tLevelTimer();
    if (!save(QStringLiteral("timer")))
        return 1;
    window.pControl->setCurrentWidget(window.tabResult);
    window.tabResult->sgResultP->selectRow(5);
    window.tabResult->sgResultT->selectRow(1);
    return save(QStringLiteral("results")) ? 0 : 1;
}
