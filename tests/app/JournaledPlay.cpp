// Plays a tournament by a script drawn from a seed, keeping its journal in the given folder, and
// prints the state after each completed action, so that a test can kill it at any moment and compare
// the journal with what was done; then waits for the end of its input. Usage: JournaledPlay <folder>
// <seed> <actions>.

#include "core/journal/JournalFile.h"
#include "core/journal/Journaling.h"
#include "support/JournaledPlayState.h"
#include "support/RunningTournament.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

#include <cstdio>

using namespace std::chrono_literals;

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    QRandomGenerator random(arguments.at(2).toUInt());
    const int actions = arguments.at(3).toInt();

    RunningTournament running;
    const JournalFile file(QDir(arguments.at(1)).filePath(QStringLiteral("running.r5j")));
    Journaling journaling(running.tournament, file, running.time);
    JournaledPlayState::setUp(running.tournament);

    const auto report = [&running] {
        std::fputs(qPrintable(JournaledPlayState::line(
                       running.tournament.entrants().entrants(), running.tournament.settings().prizeMoney(),
                       running.tournament.entrantHistory().steps().size(), running.tournament.clock().snapshot())),
                   stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
    running.start();
    report();
    for (int action = 0; action < actions; ++action) {
        const EntrantList &entrants = running.tournament.entrants();
        const int chosen = static_cast<int>(random.bounded(entrants.count()));
        const quint32 kind = random.bounded(12);
        EntrantActions &entrantActions = running.tournament.entrantActions();
        if (kind < 6) {
            running.play(std::chrono::milliseconds(random.bounded(500, 3000)));
        } else if (kind < 8 && entrants.at(chosen).isPlaying() && entrants.playingCount() > 1) {
            // The knockout is part of the elimination: one action, one write.
            yesToAll([&](const Answers &answers) { return entrantActions.eliminate(chosen, answers); });
            const QStringList candidates = entrantActions.knockoutCandidates();
            entrantActions.creditKnockout(
                chosen, candidates.at(static_cast<int>(random.bounded(static_cast<int>(candidates.size())))));
            RunningTournament::settle();
        } else if (kind < 8) {
            running.play(1s);
        } else if (kind < 9) {
            running.addOn(chosen, static_cast<int>(random.bounded(5, 50)));
        } else if (kind < 10 && !entrants.at(chosen).isPlaying()) {
            entrantActions.reEnter(chosen);
            RunningTournament::settle();
        } else if (kind < 10) {
            Entrant late;
            late.playerId = 1000 + action;
            late.nickname = QStringLiteral("Late %1").arg(action);
            entrantActions.enterLate({late});
            RunningTournament::settle();
        } else {
            entrantActions.undo();
            RunningTournament::settle();
        }
        report();
    }
    // Stays until its input closes, so that a kill always finds it alive.
    while (std::getchar() != EOF) { }
    return 0;
}
