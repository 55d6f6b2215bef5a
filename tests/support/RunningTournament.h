#pragma once

#include "core/Tournament.h"
#include "support/ManualTimeSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/YesToAll.h"

#include <QCoreApplication>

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
        tournament.structure().setLevels({{0, 25, 50, false}, {0, 50, 100, true}, {10, 100, 200, false}});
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
    // Time passes, and the timer of the clock's phase ticks at its own pace as it would: 300 ms in a
    // level, a second in a scheduled pause.
    void play(std::chrono::milliseconds span)
    {
        using Phase = TournamentClock::Phase;
        TournamentClock &clock = tournament.clock();
        while (span.count() > 0) {
            const Phase phase = clock.phase();
            const std::chrono::milliseconds interval(phase == Phase::ScheduledPause ? 1000 : 300);
            const bool ticking = phase == Phase::Level || phase == Phase::ScheduledPause;
            const std::chrono::milliseconds step = ticking ? qMin(span, interval) : span;
            time.advance(step);
            span -= step;
            if (phase == Phase::ScheduledPause)
                clock.pauseTick();
            else if (phase == Phase::Level)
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
    Tournament tournament;
};
