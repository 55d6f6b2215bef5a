#include "TournamentFixture.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "support/RunningTournament.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Phase = TournamentClock::Phase;

Q_DECLARE_METATYPE(std::optional<qint32>)

namespace {

// A running tournament at level 2: one entrant out, one re-buy, 7:30 left.
JournalContents playedContents(RunningTournament &running)
{
    running.start();
    running.eliminate(2);
    running.addOn(0, 20);
    running.play(15min);
    running.play(7min + 30s);
    return TournamentJournal::capture(running.tournament, running.time);
}

// The journal's JSON with one value replaced; `path` names nested keys and list indexes with dots.
QByteArray edited(const QByteArray &json, const QString &path, const QJsonValue &value)
{
    std::function<QJsonValue(const QJsonValue &, QStringList)> replace = [&](const QJsonValue &at, QStringList keys) {
        if (keys.isEmpty())
            return value;
        const QString key = keys.takeFirst();
        if (at.isArray()) {
            QJsonArray array = at.toArray();
            array[key.toInt()] = replace(array.at(key.toInt()), keys);
            return QJsonValue(array);
        }
        QJsonObject object = at.toObject();
        object[key] = replace(object.value(key), keys);
        return QJsonValue(object);
    };
    const QJsonValue root = replace(QJsonDocument::fromJson(json).object(), path.split(QLatin1Char('.')));
    return QJsonDocument(root.toObject()).toJson();
}

// What the next start reads back of a tournament's journal.
JournalContents writtenAndRead(Tournament &tournament, const TimeSource &time)
{
    QString problem;
    const auto read =
        JournalFormat::fromJson(JournalFormat::toJson(TournamentJournal::capture(tournament, time)), problem);
    if (!read)
        qFatal("%s", qPrintable(problem));
    return *read;
}

} // namespace

class TestTournamentJournal : public QObject
{
    Q_OBJECT

private slots:
    void readsBackWhatItWrote()
    {
        RunningTournament running;
        const JournalContents contents = playedContents(running);
        QCOMPARE(contents.clock.level, 2);
        QCOMPARE(contents.clock.remainingMilliseconds, 450000);
        QCOMPARE(contents.entrants.at(2).place, 4);
        QCOMPARE(contents.entrants.at(0).spent, 40);
        // The chips, for the average stack the screen shows.
        QCOMPARE(contents.entrants.at(0).addOns, 1);
        QCOMPARE(contents.startingChips, 10000);
        QCOMPARE(contents.rebuyChips, 5000);
        QCOMPARE(contents.addOnChips, 8000);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(read, qPrintable(problem));
        QVERIFY(*read == contents);
    }

    void restoresHeldOnPause()
    {
        RunningTournament played;
        const JournalContents contents = playedContents(played);

        RunningTournament fresh;
        fresh.tournament.entrants().clear();
        fresh.tournament.structure().setLevels({});
        fresh.time.advance(3h);
        TournamentJournal::restore(fresh.tournament, contents);
        TournamentClock &clock = fresh.tournament.clock();
        QCOMPARE(fresh.tournament.entrants().entrants(), contents.entrants);
        QCOMPARE(fresh.tournament.entrants().nextPlace(), 3);
        QCOMPARE(fresh.tournament.settings().prizeMoney(), 20);
        QCOMPARE(fresh.tournament.structure().levels(), played.tournament.structure().levels());
        QCOMPARE(clock.phase(), Phase::ManualPause);
        QCOMPARE(ClockDisplay::of(clock).timeLine, QStringLiteral("Tournament on manual pause"));
        QCOMPARE(ClockDisplay::of(clock).bigBlind, QStringLiteral("100"));
        QCOMPARE(clock.record(), contents.clock.record);

        // Held: the hours before the director resumes do not count.
        fresh.time.advance(20min);
        clock.togglePause();
        fresh.play(7min);
        QCOMPARE(clock.snapshot().level, 2);
        QCOMPARE(ClockDisplay::of(clock).timeLine, QStringLiteral("Next Level in 00:30"));
        fresh.play(31s);
        QCOMPARE(clock.snapshot().level, 2);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
    }

    // A crash in the break between levels 2 and 3: the program comes back in that break with its time
    // left, which runs on, and level 3 follows with its sound.
    void scheduledPauseResumesWithItsTimeLeft()
    {
        TournamentFixture played(
            {QStringLiteral("25/50/0"), QStringLiteral("50/100/0+"), QStringLiteral("100/200/10")});
        played.tournament->settings().setName(QStringLiteral("Friday Night"));
        played.clock().start();
        played.pass(30 * 60 + 2 * 60 + 17);
        QCOMPARE(played.clock().phase(), Phase::ScheduledPause);
        const JournalContents contents = writtenAndRead(*played.tournament, played.time);
        QVERIFY(contents.clock.inScheduledPause);
        QCOMPARE(contents.clock.remainingMilliseconds, (2 * 60 + 43) * 1000);
        QCOMPARE(
            TournamentJournal::resumeQuestion(contents),
            QStringLiteral("Resume the tournament Friday Night (break after level 2, 02:43 left, 0 of 0 players)?"));

        TournamentFixture fresh({});
        fresh.time.advance(3h);
        TournamentJournal::restore(*fresh.tournament, contents);
        TournamentClock &clock = fresh.clock();
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        QCOMPARE(clock.currentLevel(), 2);
        QCOMPARE(fresh.display().timeLine, QStringLiteral("Pause - Resume in 02:43"));
        QCOMPARE(fresh.display().infoLine, QStringLiteral("Next Level -> Ante: 10/ SB:100/ BB:200"));
        QCOMPARE(fresh.tournament->board().texts().stateLine, QStringLiteral("BREAK"));
        QVERIFY(fresh.sound.played.isEmpty());
        fresh.pass(2 * 60 + 42);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        QCOMPARE(fresh.display().timeLine, QStringLiteral("Pause - Resume in 00:01"));
        fresh.pass(1);
        QCOMPARE(clock.phase(), Phase::Level);
        QCOMPARE(clock.currentLevel(), 3);
        QCOMPARE(fresh.display().timeLine, QStringLiteral("Next Level in 15:00"));
        QCOMPARE(fresh.sound.played, QStringList{fresh.levelSound()});
        // A crash again, during level 3, resumes held as always.
        fresh.pass(60);
        TournamentFixture again({});
        TournamentJournal::restore(*again.tournament, writtenAndRead(*fresh.tournament, fresh.time));
        QCOMPARE(again.clock().phase(), Phase::ManualPause);
        QCOMPARE(again.clock().currentLevel(), 3);
        QCOMPARE(again.clock().remaining(), 14min);
    }

    // The last minute's warning is for time running out, not for a tournament coming back.
    void resumedLastMinuteWarnsOnlyWhenItBegins_data()
    {
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<int>("warningsAfterResuming");
        QTest::newRow("45 s left: its warning came before") << 45 << 0;
        QTest::newRow("a minute left: its warning came before") << 60 << 0;
        QTest::newRow("90 s left: the warning is to come") << 90 << 1;
    }

    void resumedLastMinuteWarnsOnlyWhenItBegins()
    {
        QFETCH(int, secondsLeft);
        QFETCH(int, warningsAfterResuming);
        TournamentFixture played({QStringLiteral("25/50/0"), QStringLiteral("50/100/0")});
        played.clock().start();
        played.pass(15 * 60 - secondsLeft);
        const JournalContents contents = writtenAndRead(*played.tournament, played.time);
        QCOMPARE(contents.clock.remainingMilliseconds, secondsLeft * 1000);

        TournamentFixture fresh({});
        QSignalSpy warnings(&fresh.clock(), &TournamentClock::oneMinuteLeft);
        TournamentJournal::restore(*fresh.tournament, contents);
        QCOMPARE(fresh.clock().remaining(), std::chrono::seconds(secondsLeft));
        fresh.pass(600);
        fresh.clock().togglePause();
        fresh.pass(secondsLeft - 1);
        QCOMPARE(fresh.clock().currentLevel(), 1);
        QCOMPARE(warnings.size(), warningsAfterResuming);
        QCOMPARE(fresh.sound.played.count(fresh.warningSound()), warningsAfterResuming);
        fresh.pass(1);
        QCOMPARE(fresh.clock().currentLevel(), 2);
        QCOMPARE(fresh.sound.played.count(fresh.levelSound()), 1);
    }

    void asksWithTheState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        QTest::newRow("a level") << "Friday Night"
                                 << "Resume the tournament Friday Night (level 2, 07:30 left, 3 of 4 players)?";
        // Placeholders in a name are only text.
        QTest::newRow("a name that looks like a placeholder")
            << "Cup %2 %1"
            << "Resume the tournament Cup %2 %1 (level 2, 07:30 left, 3 of 4 players)?";
    }

    void asksWithTheState()
    {
        QFETCH(QString, name);
        QFETCH(QString, question);
        RunningTournament running;
        running.tournament.settings().setName(name);
        const JournalContents contents = playedContents(running);
        QCOMPARE(TournamentJournal::resumeQuestion(contents), question);
    }

    void refusesNonsense_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("problem");
        QTest::newRow("negative level") << "clock.level" << QJsonValue(-3)
                                        << "\"level\" in the clock is -3; it must be a whole number from 0 to 3";
        QTest::newRow("level beyond the structure")
            << "clock.level" << QJsonValue(4) << "\"level\" in the clock is 4; it must be a whole number from 0 to 3";
        QTest::newRow("broken level") << "clock.level" << QJsonValue(1.5)
                                      << "\"level\" in the clock is 1.5; it must be a whole number from 0 to 3";
        QTest::newRow("more time than a level")
            << "clock.remainingMilliseconds" << QJsonValue(15 * 60000 + 1)
            << "\"remainingMilliseconds\" in the clock is 900001; it must be a whole number from 0 to 900000";
        QTest::newRow("player without a name")
            << "entrants.1.nickname" << QJsonValue(" ")
            << "entrant 2 is not a known player: it needs a nickname and a player number";
        QTest::newRow("player number not a number")
            << "entrants.0.playerId" << QJsonValue("x7")
            << "entrant 1 is not a known player: it needs a nickname and a player number";
        QTest::newRow("player number beyond 32 bits")
            << "entrants.0.playerId" << QJsonValue("4294967296")
            << "entrant 1 is not a known player: it needs a nickname and a player number";
        QTest::newRow("won not an amount")
            << "entrants.1.won" << QJsonValue("lots") << "\"won\" in entrant 2 is \"lots\"; it must be an amount";
        QTest::newRow("won of three decimals")
            << "entrants.1.won" << QJsonValue("4.125") << "\"won\" in entrant 2 is \"4.125\"; it must be an amount";
        QTest::newRow("place beyond the players")
            << "entrants.0.place" << QJsonValue(5)
            << "\"place\" in entrant 1 is 5; it must be a whole number from 0 to 4";
        QTest::newRow("place given twice")
            << "entrants.0.place" << QJsonValue(4) << "entrant 3 has place 4, which another entrant holds";
        QTest::newRow("negative minutes")
            << "settings.levelMinutes" << QJsonValue(-15)
            << "\"levelMinutes\" in the settings is -15; it must be a whole number from 0 to 2147483647";
        QTest::newRow("percentage over 100")
            << "settings.percentages.0" << QJsonValue(101)
            << "\"percentage\" in place 1 of the settings is 101; it must be a whole number from 0 to 100";
        QTest::newRow("unknown value") << "clock.speed" << QJsonValue(2)
                                       << "the clock holds \"speed\", which is not known";
        QTest::newRow("text for a number")
            << "nextPlace" << QJsonValue("three")
            << "\"nextPlace\" in the journal is \"three\"; it must be a whole number from 0 to 4";
        QTest::newRow("missing settings")
            << "settings" << QJsonValue() << "the settings is missing or not a group of values";
        QTest::newRow("another format") << "format" << QJsonValue(2)
                                        << "\"format\" in the journal is 2; it must be a whole number from 1 to 1";
    }

    void refusesNonsense()
    {
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, problem);
        RunningTournament running;
        const QByteArray json = edited(JournalFormat::toJson(playedContents(running)), path, value);
        QString found;
        QVERIFY(!JournalFormat::fromJson(json, found));
        QCOMPARE(found, problem);
    }

    // A settings file loaded after the buy-in may say fewer players than there are entrants; the places
    // count from the entrants and the journal still reads.
    void placesCountFromTheEntrants()
    {
        RunningTournament running;
        JournalContents contents = playedContents(running);
        contents.players = 2;
        QCOMPARE(contents.entrants.at(2).place, 4);
        QCOMPARE(contents.nextPlace, 3);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(read, qPrintable(problem));
        QVERIFY(*read == contents);
    }

    // The entrants' ids and winnings are texts in the file, as they always were: a file the program wrote
    // before reads as the same entrants, and is written again the same.
    void entrantsKeepTheirTexts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("playerId");
        QTest::addColumn<QString>("won");
        QTest::addColumn<std::optional<qint32>>("id");
        QTest::addColumn<qint64>("wonCents");
        QTest::addColumn<QString>("written");
        QTest::newRow("registered, nothing worked out") << QLocale::c() << "12"
                                                        << "" << std::optional(12) << qint64(-1) << "";
        QTest::newRow("unregistered") << QLocale::c() << ""
                                      << "" << std::optional<qint32>() << qint64(-1) << "";
        QTest::newRow("won") << QLocale::c() << "7"
                             << "47.5" << std::optional(7) << qint64(4750) << "47.5";
        QTest::newRow("won nothing") << QLocale::c() << "7"
                                     << "0.00" << std::optional(7) << qint64(0) << "0.00";
        QTest::newRow("won, comma") << QLocale(QLocale::German, QLocale::Germany) << "7"
                                    << "47,5" << std::optional(7) << qint64(4750) << "47,5";
        QTest::newRow("won, full stop read with a comma") << QLocale(QLocale::German, QLocale::Germany) << "7"
                                                          << "2.31" << std::optional(7) << qint64(231) << "2,31";
        QTest::newRow("blanks around the id") << QLocale::c() << " 9 "
                                              << "" << std::optional(9) << qint64(-1) << "";
    }

    void entrantsKeepTheirTexts()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, playerId);
        QFETCH(QString, won);
        QFETCH(std::optional<qint32>, id);
        QFETCH(qint64, wonCents);
        QFETCH(QString, written);
        QLocale::setDefault(locale);
        RunningTournament running;
        QByteArray json = JournalFormat::toJson(playedContents(running));
        json = edited(json, "entrants.1.playerId", playerId);
        json = edited(json, "entrants.1.won", won);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(json, problem);
        QLocale::setDefault(QLocale::c());
        QVERIFY2(read, qPrintable(problem));
        const Entrant &entrant = read->entrants.at(1);
        QCOMPARE(entrant.playerId, id);
        QCOMPARE(entrant.won, wonCents < 0 ? std::nullopt : std::optional(Money::fromCents(wonCents)));
        QLocale::setDefault(locale);
        const QJsonObject again =
            QJsonDocument::fromJson(JournalFormat::toJson(*read)).object()["entrants"].toArray().at(1).toObject();
        QLocale::setDefault(QLocale::c());
        QCOMPARE(again["playerId"].toString(), id ? QString::number(*id) : QString());
        QCOMPARE(again["won"].toString(), written);
    }

    void refusesWhatIsNotJson_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("cut short") << QByteArray("{\"format\": 1, \"settings\": {");
        QTest::newRow("a list") << QByteArray("[1, 2]");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe", 3);
    }

    void refusesWhatIsNotJson()
    {
        QFETCH(QByteArray, bytes);
        QString problem;
        QVERIFY(!JournalFormat::fromJson(bytes, problem));
        QVERIFY(!problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTournamentJournal)
#include "tst_TournamentJournal.moc"
