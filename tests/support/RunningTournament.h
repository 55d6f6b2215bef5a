#pragma once

#include "core/Tournament.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/ScriptedPrompter.h"
#include "support/YesToAll.h"

#include <QCoreApplication>
#include <QTimer>

// A tournament on the test doubles, set up and started: four registered entrants, three levels of
// 15 minutes with a 10-minute pause after the second.
struct RunningTournament
{
    RunningTournament()
        : tournament(time, sound, QString())
    {
        TournamentSettings &settings = tournament.settings();
        settings.setName(QStringLiteral("Friday Night"));
        settings.setLevelMinutes(15);
        settings.setPauseMinutes(10);
        settings.setBuyIn(20);
        settings.setStartingChips(10000);
        settings.setRebuyChips(5000);
        settings.setAddOnChips(8000);
        settings.setPercentage(1, 50);
        settings.setPercentage(2, 30);
        settings.setPercentage(3, 20);
        tournament.structure().setLevels(
            {{QStringLiteral("0"), QStringLiteral("25"), QStringLiteral("50"), {}},
             {QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("Yes")},
             {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("200"), {}}});
        QList<Entrant> entrants;
        const QStringList nicknames{QStringLiteral("Ace"), QStringLiteral("Bluff"), QStringLiteral("Chip"),
                                    QStringLiteral("Dealer")};
        for (int index = 0; index < nicknames.size(); ++index)
            entrants.append({index + 1, nicknames.at(index), {}, {}, {}, 0, 20, 0, 0, {}});
        settings.setPlayers(static_cast<qint32>(entrants.size()));
        settings.setPrizeTotal(80);
        tournament.entrants().setEntrants(entrants);
    }

    // Each action ends as a handler of the event loop does: what it posted is delivered.
    static void settle() { QCoreApplication::sendPostedEvents(); }
    void start()
    {
        tournament.clock().start();
        settle();
    }
    // Time passes, and the running timer ticks at its own pace as it would.
    void play(std::chrono::milliseconds span)
    {
        TournamentClock &clock = tournament.clock();
        while (span.count() > 0) {
            QTimer *timer = clock.pauseTimer()->isActive() ? clock.pauseTimer() : clock.levelTimer();
            const std::chrono::milliseconds step = timer->isActive() ? qMin(span, timer->intervalAsDuration()) : span;
            time.advance(step);
            span -= step;
            if (timer == clock.pauseTimer())
                clock.pauseTick();
            else if (timer->isActive())
                clock.levelTick();
            settle();
        }
    }
    // The director answers Yes, and the prize money is worked out again after an add-on or re-buy.
    void eliminate(int index)
    {
        yesToAll([&](const Answers &answers) { return tournament.entrantActions().eliminate(index, answers); });
        settle();
    }
    void addOn(int index, int amount)
    {
        if (tournament.entrantActions().addOn(index, QString::number(amount)).isDone())
            yesToAll([&](const Answers &answers) { return tournament.prizeCalculation().calculate(answers); });
        settle();
    }

    ManualTimeSource time;
    RecordingSoundPlayer sound;
    ScriptedPrompter prompter;
    Tournament tournament;
};
