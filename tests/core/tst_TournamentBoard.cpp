/*
 * Tests the BoardTexts that TournamentBoard::texts returns for the room's screen.
 * TournamentFixture builds a tournament from level strings of the form small/big/ante, and the
 * tests start its clock and pass time. The rows show that a trailing "+" puts a break after its
 * level, that levels last 15 minutes and that breaks last 5. Settings, entrants, clock actions and
 * the prize calculation each feed the texts. A QSignalSpy on textsChanged shows that the signal
 * fires only when a shown text changes.
 */
#include "TournamentFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Every entrant gets playerId 7; place 0 means the entrant is still playing, as "Players 2 of 3"
// shows when one of three has place 3.
Entrant entrant(const QString &nickname, qint32 place = 0, qint32 rebuys = 0, qint32 addOns = 0)
{
    Entrant made;
    made.playerId = 7;
    made.nickname = nickname;
    made.place = place;
    made.rebuys = rebuys;
    made.addOns = addOns;
    return made;
}

} // namespace

// What the room's screen shows, from the tournament's objects, without any widget.
class TournamentBoardTexts : public QObject
{
    Q_OBJECT

private slots:
    void levelTimeAndBlinds()
    {
        TournamentFixture fixture(
            {QStringLiteral("25/50/0"), QStringLiteral("50/100/10+"), QStringLiteral("100/200/")});
        fixture.tournament->settings().setName(QStringLiteral("Friday Deepstack"));
        const TournamentBoard &board = fixture.tournament->board();
        // Before the clock starts there is no current level, so the number shows as "-" and the
        // blinds are empty.
        QCOMPARE(board.texts().level, QStringLiteral("Level - of 3"));
        QCOMPARE(board.texts().phase, TournamentClock::Phase::Idle);
        QVERIFY(board.texts().blinds.isEmpty());
        fixture.clock().start();
        fixture.pass(61);
        const BoardTexts &texts = board.texts();
        QCOMPARE(texts.name, QStringLiteral("Friday Deepstack"));
        QCOMPARE(texts.level, QStringLiteral("Level 1 of 3"));
        // 61 seconds into a 15-minute level leaves 13:59.
        QCOMPARE(texts.time, QStringLiteral("13:59"));
        // The Timer tab's line and the board read the same moment.
        QCOMPARE(fixture.display().timeLine, QStringLiteral("Next Level in ") + texts.time);
        QCOMPARE(texts.blinds, QStringLiteral("25 / 50"));
        // The ante is shown even when it is 0.
        QCOMPARE(texts.ante, QStringLiteral("Ante 0"));
        QCOMPARE(texts.nextBlinds, QStringLiteral("Next: 50 / 100, Ante 10"));
        // 13:59 left in level 1 plus the 15 minutes of level 2 gives 28:59 to the break that
        // follows level 2.
        QCOMPARE(texts.nextBreak, QStringLiteral("Next break in 28:59"));
        QVERIFY(texts.stateLine.isEmpty());
        QVERIFY(!texts.warning);
    }

    void states_data()
    {
        QTest::addColumn<double>("playedSeconds");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<TournamentClock::Phase>("phase");
        QTest::addColumn<QString>("stateLine");
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("nextBreak");

        QTest::newRow("playing") << 60.0 << false << TournamentClock::Phase::Level << ""
                                 << "14:00" << false << "Next break in 14:00";
        // One second into the last minute the warning is on.
        QTest::newRow("last minute") << 14 * 60.0 + 1 << false << TournamentClock::Phase::Level << ""
                                     << "00:59" << true << "Next break in 00:59";
        // Pausing in the last minute turns the warning off and shows the time left in the level.
        QTest::newRow("paused in the last minute")
            << 14 * 60.0 + 30 << true << TournamentClock::Phase::ManualPause << "PAUSED"
            << "00:30" << false << "Next break in 00:30";
        // The level ends at 15 minutes, and 60 seconds into the 5-minute break leaves 04:00.
        QTest::newRow("break") << 15 * 60.0 + 60 << false << TournamentClock::Phase::ScheduledPause << "BREAK"
                               << "04:00" << false << "Break ends in 04:00";
        QTest::newRow("break's last minute")
            << 15 * 60.0 + 4.5 * 60 << false << TournamentClock::Phase::ScheduledPause << "BREAK"
            << "00:30" << false << "Break ends in 00:30";
        // 15 + 5 + 15 = 35 minutes ends the second, last level, so the time reads 00:00 and no
        // break follows.
        QTest::newRow("after the last level")
            << 35 * 60.0 << false << TournamentClock::Phase::AfterLastLevel << "Last Level reached!"
            << "00:00" << false << "No break ahead";
    }

    void states()
    {
        QFETCH(double, playedSeconds);
        QFETCH(bool, paused);
        QFETCH(TournamentClock::Phase, phase);
        QFETCH(QString, stateLine);
        QFETCH(QString, time);
        QFETCH(bool, warning);
        QFETCH(QString, nextBreak);
        TournamentFixture fixture({QStringLiteral("25/50/0+"), QStringLiteral("50/100/0")});
        fixture.clock().start();
        fixture.pass(playedSeconds);
        // The pause comes after the time has passed, so it freezes the clock at that moment.
        if (paused)
            fixture.clock().togglePause();
        const BoardTexts &texts = fixture.tournament->board().texts();
        QCOMPARE(texts.phase, phase);
        QCOMPARE(texts.stateLine, stateLine);
        QCOMPARE(texts.time, time);
        QCOMPARE(texts.warning, warning);
        QCOMPARE(texts.nextBreak, nextBreak);
    }

    void lastLevelHasNoNext()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        fixture.clock().start();
        // nextLevel moves to level 2, the last one, without passing any time.
        fixture.clock().nextLevel();
        QCOMPARE(fixture.tournament->board().texts().nextBlinds, QStringLiteral("Next: none, last level"));
        QCOMPARE(fixture.tournament->board().texts().level, QStringLiteral("Level 2 of 2"));
    }

    void playersAndAverageStack_data()
    {
        QTest::addColumn<QList<Entrant>>("entrants");
        QTest::addColumn<qint32>("playersSet");
        QTest::addColumn<QList<qint32>>("chips");
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("average");

        const QList<Entrant> three = {entrant(QStringLiteral("a")), entrant(QStringLiteral("b"), 3),
                                      entrant(QStringLiteral("c"))};
        // With no starting chips the average stack is left empty.
        QTest::newRow("no starting chips") << three << 3 << QList<qint32>{0, 0, 0} << "Players 2 of 3"
                                           << "";
        // 3 × 10,000 chips spread over the 2 players left gives 15,000.
        QTest::newRow("starting chips") << three << 3 << QList<qint32>{10000, 0, 0} << "Players 2 of 3"
                                        << "Average stack 15,000";
        // 3 × 10,000 + 2 × 5,000 for the re-buys + 2 × 8,000 for the add-ons = 56,000, divided by
        // 2 gives 28,000.
        QTest::newRow("re-buys and add-ons")
            << QList<Entrant>{entrant(QStringLiteral("a"), 0, 0, 1), entrant(QStringLiteral("b"), 3, 2, 0),
                              entrant(QStringLiteral("c"), 0, 0, 1)}
            << 3 << QList<qint32>{10000, 5000, 8000} << "Players 2 of 3"
            << "Average stack 28,000";
        // 3 × 3,333 = 9,999, and 9,999 / 2 = 4,999.5, which is shown rounded as 5,000.
        QTest::newRow("rounded") << three << 3 << QList<qint32>{3333, 0, 0} << "Players 2 of 3"
                                 << "Average stack 5,000";
        // With no one left playing there is no average to show.
        QTest::newRow("everybody out") << QList<Entrant>{entrant(QStringLiteral("a"), 1)} << 1
                                       << QList<qint32>{10000, 0, 0} << "Players 0 of 1"
                                       << "";
        // 3 × 2,000,000,000 = 6,000,000,000, divided by 2, shows that the total is counted past 32
        // bits.
        QTest::newRow("beyond 32 bits") << three << 3 << QList<qint32>{2000000000, 2000000000, 0} << "Players 2 of 3"
                                        << "Average stack 3,000,000,000";
        // With no entrant list, the players setting counts as both entered and left: 9 × 1,000 /
        // 9.
        QTest::newRow("no entrant list: players set")
            << QList<Entrant>() << 9 << QList<qint32>{1000, 0, 0} << "Players 9 of 9"
            << "Average stack 1,000";
    }

    void playersAndAverageStack()
    {
        QFETCH(QList<Entrant>, entrants);
        QFETCH(qint32, playersSet);
        QFETCH(QList<qint32>, chips);
        QFETCH(QString, players);
        QFETCH(QString, average);
        TournamentFixture fixture({QStringLiteral("25/50/0")});
        TournamentSettings &settings = fixture.tournament->settings();
        settings.setPlayers(playersSet);
        settings.setStartingChips(chips[0]);
        settings.setRebuyChips(chips[1]);
        settings.setAddOnChips(chips[2]);
        fixture.tournament->entrants().setEntrants(entrants);
        QCOMPARE(fixture.tournament->board().texts().players, players);
        QCOMPARE(fixture.tournament->board().texts().averageStack, average);
    }

    void addOnOrRebuyIsCounted_data()
    {
        QTest::addColumn<qint32>("place");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<qint32>("rebuys");
        QTest::addColumn<qint32>("addOns");

        // A playing entrant's payment counts as an add-on, an entrant who is out gets a re-buy,
        // and a zero or negative amount counts as neither.
        QTest::newRow("playing: add-on") << 0 << "20" << 0 << 1;
        QTest::newRow("out: re-buy") << 4 << "20" << 1 << 0;
        QTest::newRow("nothing paid") << 0 << "0" << 0 << 0;
        QTest::newRow("a correction") << 0 << "-20" << 0 << 0;
    }

    void addOnOrRebuyIsCounted()
    {
        QFETCH(qint32, place);
        QFETCH(QString, amount);
        QFETCH(qint32, rebuys);
        QFETCH(qint32, addOns);
        TournamentFixture fixture({QStringLiteral("25/50/0")});
        Tournament &tournament = *fixture.tournament;
        tournament.settings().setPercentage(1, 100);
        tournament.entrants().setEntrants({entrant(QStringLiteral("a"), place)});
        tournament.clock().start();
        tournament.entrantActions().addOn(0, amount);
        QCOMPARE(tournament.entrants().at(0).rebuys, rebuys);
        QCOMPARE(tournament.entrants().at(0).addOns, addOns);
    }

    void prizeMoneyAndPayouts_data()
    {
        QTest::addColumn<QList<qint32>>("percentages");
        QTest::addColumn<QStringList>("lines");

        // 9 players × 100 = 900 in prize money, and 50% of it is 450; two places share a line,
        // joined by a middle dot.
        QTest::newRow("three places") << QList<qint32>{50, 30, 20} << QStringList{"1st 450 \u00B7 2nd 270", "3rd 180"};
        // A place set to 0% is left out, so 1st and 3rd share one line.
        QTest::newRow("a place left out") << QList<qint32>{60, 0, 40} << QStringList{"1st 540 \u00B7 3rd 360"};
        // Only six places are shown, and "+3" counts the three left out.
        QTest::newRow("more than shown") << QList<qint32>{30, 20, 10, 10, 10, 5, 5, 5, 5}
                                         << QStringList{"1st 270 \u00B7 2nd 180", "3rd 90 \u00B7 4th 90",
                                                        "5th 90 \u00B7 6th 45 +3"};
    }

    void prizeMoneyAndPayouts()
    {
        QFETCH(QList<qint32>, percentages);
        QFETCH(QStringList, lines);
        TournamentFixture fixture({QStringLiteral("25/50/0")});
        TournamentSettings &settings = fixture.tournament->settings();
        settings.setBuyIn(100);
        settings.setPlayers(9);
        for (int place = 1; place <= percentages.size(); ++place)
            settings.setPercentage(place, percentages[place - 1]);
        // Before the calculation ran nothing is promised.
        QVERIFY(fixture.tournament->board().texts().payoutLines.isEmpty());
        // The calculation runs with empty Answers and must finish at once.
        QCOMPARE(fixture.tournament->prizeCalculation().calculate(Answers()), Outcome::done());
        QCOMPARE(fixture.tournament->board().texts().prizeMoney, QStringLiteral("Prize money 900"));
        QCOMPARE(fixture.tournament->board().texts().payoutLines, lines);
    }

    void changesOnlyWhenATextChanges()
    {
        TournamentFixture fixture({QStringLiteral("25/50/0")});
        const TournamentBoard &board = fixture.tournament->board();
        QSignalSpy changes(&board, &TournamentBoard::textsChanged);
        fixture.clock().start();
        // After 0.3 seconds the time shows 14:59, so the shown second is rounded down from 899.7.
        fixture.pass(0.3);
        QCOMPARE(fixture.tournament->board().texts().time, QStringLiteral("14:59"));
        changes.clear();
        // Ticks within one second change nothing shown.
        fixture.pass(0.6);
        QCOMPARE(changes.count(), 0);
        // The total now reaches 1.2 seconds, which turns 14:59 into 14:58 and changes the texts
        // once.
        fixture.pass(0.3);
        QCOMPARE(changes.count(), 1);
        fixture.tournament->settings().setName(QStringLiteral("Late"));
        QCOMPARE(changes.count(), 2);
        // Setting the same name again changes no text, so no signal is sent.
        fixture.tournament->settings().setName(QStringLiteral("Late"));
        QCOMPARE(changes.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TournamentBoardTexts)
#include "tst_TournamentBoard.moc"
