#include "core/text/DateTime.h"
#include "storage/DatabaseError.h"
#include "storage/Query.h"
#include "storage/ResultRecorder.h"
#include "support/RecordedResults.h"
#include "support/ScratchDatabase.h"

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 1 March 2026, 20:00.
const double startedAt = 46082.0 + 20.0 / 24.0;

Entrant entrant(const QString &playerId, const QString &nickname, qint32 place, qint32 spent, const QString &won)
{
    Entrant made;
    made.playerId = playerId;
    made.nickname = nickname;
    made.place = place;
    made.spent = spent;
    made.won = won;
    return made;
}

TournamentRecord fridayCup()
{
    TournamentRecord tournament;
    tournament.name = u"Friday Cup"_s;
    tournament.players = 4;
    tournament.buyIn = 10;
    tournament.prizeTotal = 95;
    tournament.start = startedAt;
    tournament.end = startedAt + 90 * DateTime::minute;
    return tournament;
}

} // namespace

// Recording a finished tournament: its TOURNAMENT row and its RESULT rows, all or nothing.
class TestResultRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_scratch = std::make_unique<ScratchDatabase>();
        m_recorder = std::make_unique<ResultRecorder>(database());
    }

    void cleanup()
    {
        m_recorder.reset();
        m_scratch.reset();
    }

    void storesTheTournamentAndItsResults()
    {
        const QString anna = QString::number(data().addPlayer(u"Anna"_s));
        const QString bob = QString::number(data().addPlayer(u"Bob"_s));
        const QList<Entrant> entrants{entrant(anna, u"Anna"_s, 1, 10, u"47.5"_s),
                                      entrant(bob, u"Bob"_s, 2, 30, u"47.5"_s),
                                      entrant(u" "_s + anna + u" "_s, u"Anna"_s, 25, 10, u"0.00"_s)};
        const qint32 id = m_recorder->store(fridayCup(), ResultRecorder::resultRecords(entrants, u"."_s));

        QCOMPARE(data().rows(u"select tournament_id, tournament_name, tournament_players, tournament_buyin, "
                             "tournament_pricetotal from tournament"_s,
                             {u"tournament_id"_s, u"tournament_name"_s, u"tournament_players"_s, u"tournament_buyin"_s,
                              u"tournament_pricetotal"_s}),
                 QStringList({QString::number(id) + u"|Friday Cup|4|10|95"_s}));
        Query times(database(), u"select tournament_start, tournament_end from tournament"_s);
        times.open();
        QVERIFY(qAbs(times.dateTime(u"tournament_start"_s) - startedAt) < DateTime::second);
        QVERIFY(qAbs(times.dateTime(u"tournament_end"_s) - (startedAt + 90 * DateTime::minute)) < DateTime::second);
        const QString prefix = QString::number(id) + u"|"_s;
        QCOMPARE(
            data().rows(u"select tournament_id, player_id, result_finish, result_spent, result_won from result "
                        "order by player_id, result_finish"_s,
                        {u"tournament_id"_s, u"player_id"_s, u"result_finish"_s, u"result_spent"_s, u"result_won"_s}),
            QStringList(
                {prefix + anna + u"|1|10|47.5"_s, prefix + anna + u"|25|10|0"_s, prefix + bob + u"|2|30|47.5"_s}));

        // The next tournament gets an id of its own.
        const qint32 next = m_recorder->store(fridayCup(), {});
        QVERIFY(next != id);
        QCOMPARE(data().countRows(u"tournament"_s), 2);
        QCOMPARE(data().countRows(u"result"_s), 3);
    }

    void namesAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Western European letters") << u"Café Zoë's Cup"_s;
        QTest::newRow("255 letters") << QString(255, u'x');
    }

    void namesAsTyped()
    {
        QFETCH(QString, name);
        TournamentRecord tournament = fridayCup();
        tournament.name = name;
        m_recorder->store(tournament, {});
        QCOMPARE(data().rows(u"select tournament_name from tournament"_s, {u"tournament_name"_s}), QStringList({name}));
    }

    // A name that reaches the database although it cannot be held fails the whole write.
    void nameTheDatabaseCannotHoldStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("spade") << u"Night ♠"_s;
        QTest::newRow("300 letters") << QString(300, u'x');
    }

    void nameTheDatabaseCannotHoldStoresNothing()
    {
        QFETCH(QString, name);
        const QString anna = QString::number(data().addPlayer(u"Anna"_s));
        TournamentRecord tournament = fridayCup();
        tournament.name = name;
        const QList<ResultRecord> results =
            ResultRecorder::resultRecords({entrant(anna, u"Anna"_s, 1, 10, u"95"_s)}, u"."_s);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, m_recorder->store(tournament, results));
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);
    }

    void failureMidwayStoresNothing()
    {
        const QList<Entrant> entrants{entrant(QString::number(data().addPlayer(u"Anna"_s)), u"Anna"_s, 1, 10, u"100"_s),
                                      entrant(QString::number(data().addPlayer(u"Bob"_s)), u"Bob"_s, 2, 666, u"0.00"_s),
                                      entrant(QString::number(data().addPlayer(u"Carl"_s)), u"Carl"_s, 3, 10, u""_s)};
        const QList<ResultRecord> results = ResultRecorder::resultRecords(entrants, u"."_s);
        Query(database(), u"alter table result add constraint no_devil check (result_spent <> 666)"_s).execute();
        try {
            m_recorder->store(fridayCup(), results);
            QFAIL("the write went through");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::engineClass);
            QVERIFY2(error.message().contains(u"NO_DEVIL"_s), qPrintable(error.message()));
        }
        QCOMPARE(data().countRows(u"tournament"_s) + data().countRows(u"result"_s), 0);

        // Once the cause is gone, the same results are written whole.
        Query(database(), u"alter table result drop constraint no_devil"_s).execute();
        m_recorder->store(fridayCup(), results);
        QCOMPARE(data().countRows(u"tournament"_s), 1);
        QCOMPARE(data().countRows(u"result"_s), 3);
        QCOMPARE(data().rows(u"select result_won from result where result_finish = 1"_s, {u"result_won"_s}),
                 QStringList({u"100"_s}));
    }

    void resultRecords_data()
    {
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<double>("stored");
        QTest::newRow("full stop") << u"47.5"_s << u"."_s << 47.5;
        QTest::newRow("comma") << u"47,5"_s << u","_s << 47.5;
        QTest::newRow("nothing won") << u"0.00"_s << u"."_s << 0.0;
        QTest::newRow("never set") << QString() << u","_s << 0.0;
    }

    // Only registered players get a row, in the order of the entrants.
    void resultRecords()
    {
        QFETCH(QString, won);
        QFETCH(QString, separator);
        QFETCH(double, stored);
        const QList<Entrant> entrants{entrant(u"7"_s, u"Anna"_s, 2, 30, won),
                                      entrant(QString(), u"Bob (guest)"_s, 1, 10, u"50"_s),
                                      entrant(u"3"_s, u"Carl"_s, 3, 10, u"0.00"_s)};
        const QList<ResultRecord> records = ResultRecorder::resultRecords(entrants, separator);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].playerId, 7);
        QCOMPARE(records[0].place, 2);
        QCOMPARE(records[0].spent, 30);
        QCOMPARE(records[0].won, stored);
        QCOMPARE(records[1].playerId, 3);
    }

    void recordsOfEntrantsThatAreNoNumbers_data()
    {
        QTest::addColumn<QString>("playerId");
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("message");
        QTest::newRow("player id") << u"x7"_s << u"1"_s << u"'x7' is not a valid integer value"_s;
        QTest::newRow("won") << u"7"_s << u"1.5.0"_s << u"'1.5.0' is not a valid floating point value"_s;
    }

    void recordsOfEntrantsThatAreNoNumbers()
    {
        QFETCH(QString, playerId);
        QFETCH(QString, won);
        QFETCH(QString, message);
        try {
            ResultRecorder::resultRecords({entrant(playerId, u"Anna"_s, 1, 10, won)}, u"."_s);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QCOMPARE(error.className(), DatabaseError::conversionClass);
            QCOMPARE(error.message(), message);
        }
    }

    void unregisteredEntrants()
    {
        const QList<Entrant> entrants{entrant(u"1"_s, u"Anna"_s, 1, 10, {}), entrant({}, u"Bob (guest)"_s, 2, 10, {}),
                                      entrant(u"  "_s, u"Carl"_s, 3, 10, {})};
        QCOMPARE(ResultRecorder::unregisteredEntrants(entrants), QStringList({u"Bob (guest)"_s, u"Carl"_s}));
        QVERIFY(ResultRecorder::unregisteredEntrants({entrants[0]}).isEmpty());
    }

private:
    Database &database() { return m_scratch->database; }
    RecordedResults data() { return RecordedResults{database()}; }

    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<ResultRecorder> m_recorder;
};

QTEST_GUILESS_MAIN(TestResultRecorder)
#include "tst_ResultRecorder.moc"
