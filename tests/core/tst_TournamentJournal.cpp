#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "core/structure/SettingFields.h"
#include "core/structure/SettingsFile.h"
#include "core/text/DateTime.h"
#include "support/RunningTournament.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// A running tournament at level 2: one entrant out, one re-buy, 7:30 left.
JournalContents playedContents(RunningTournament &running)
{
    running.start();
    running.eliminate(2);
    running.addOn(0, 20);
    running.play(15min);
    running.play(7min + 30s);
    running.tournament.chips().setValue(5, QStringLiteral("1000"));
    running.tournament.chips().setColor(0, 7);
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
        QCOMPARE(contents.settings.startingChips, 10000);
        QCOMPARE(contents.settings.rebuyChips, 5000);
        QCOMPARE(contents.settings.addOnChips, 8000);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(read, qPrintable(problem));
        QVERIFY(*read == contents);
    }

    // The chips beside the clock and the live view's state, which earlier journals lacked.
    void keepsTheChipsAndTheLiveView()
    {
        RunningTournament played;
        JournalContents contents = playedContents(played);
        contents.liveView = true;
        QCOMPARE(contents.chips.size(), ChipSet::slotCount);
        QCOMPARE(contents.chips.at(5), (JournalContents::Chip{QStringLiteral("1000"), 5}));
        QCOMPARE(contents.chips.at(0), (JournalContents::Chip{QStringLiteral("1"), 7}));
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(*read, contents);

        RunningTournament fresh;
        TournamentJournal::restore(fresh.tournament, *read);
        QCOMPARE(fresh.tournament.chips().value(5), QStringLiteral("1000"));
        QCOMPARE(fresh.tournament.chips().color(0), 7);
        QCOMPARE(fresh.tournament.chips().value(0), QStringLiteral("1"));
    }

    // A journal written before the chips, the live view and the chips of a buy-in were kept.
    void earlierJournalStillResumes()
    {
        RunningTournament played;
        const QByteArray json = JournalFormat::toJson(playedContents(played));
        QJsonObject root = QJsonDocument::fromJson(json).object();
        root.remove(QStringLiteral("chips"));
        root.remove(QStringLiteral("liveView"));
        QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
        for (const char *key : {"startingChips", "rebuyChips", "addOnChips"})
            settings.remove(QLatin1String(key));
        root.insert(QStringLiteral("settings"), settings);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(QJsonDocument(root).toJson(), problem);
        QVERIFY2(read, qPrintable(problem));
        QVERIFY(read->chips.isEmpty());
        QVERIFY(!read->liveView);
        QCOMPARE(read->settings.startingChips, 0);
        QCOMPARE(read->settings.buyIn, 20);

        RunningTournament fresh;
        fresh.tournament.chips().setValue(2, QStringLiteral("50"));
        TournamentJournal::restore(fresh.tournament, *read);
        QCOMPARE(fresh.tournament.chips().value(2), QStringLiteral("50"));
        QCOMPARE(fresh.tournament.entrants().entrants(), read->entrants);
    }

    // Every whole-number setting, the ones to come too, goes into both files and comes back: the journal
    // keeps them all, a settings file all but what only a running tournament keeps.
    void everySettingIsKeptInBothFiles()
    {
        RunningTournament played;
        JournalContents contents = playedContents(played);
        qint32 distinct = 0;
        for (const SettingFields::Number &number : SettingFields::numbers)
            contents.settings.*number.field = qMax(number.range.minimum, 0) + 100 + ++distinct;
        QString problem;
        const std::optional<JournalContents> journaled =
            JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(journaled, qPrintable(problem));
        QCOMPARE(journaled->settings, contents.settings);

        const QByteArray file = SettingsFile::toBytes({contents.settings, contents.levels});
        const std::optional<SettingsFileContents> saved = SettingsFile::fromBytes(file, problem);
        QVERIFY2(saved, qPrintable(problem));
        for (const SettingFields::Number &number : SettingFields::numbers) {
            const bool inFile = number.kept != SettingFields::Kept::WhileRunning;
            QCOMPARE(saved->settings.*number.field, inFile ? contents.settings.*number.field : 0);
            if (inFile)
                QVERIFY2(file.contains(QByteArray(number.fileKey) + '='), number.fileKey);
        }
    }

    // Restoring is one change of the settings.
    void settingsComeBackAtOnce()
    {
        RunningTournament played;
        const JournalContents contents = playedContents(played);
        RunningTournament fresh;
        fresh.tournament.settings().setValues({});
        QSignalSpy changes(&fresh.tournament.settings(), &TournamentSettings::valuesChanged);
        TournamentJournal::restore(fresh.tournament, contents);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(fresh.tournament.settings().values(), contents.settings);
    }

    // The last moment the database takes is read and written back as it was.
    void latestDateIsKept()
    {
        RunningTournament played;
        JournalContents contents = playedContents(played);
        contents.written = DateTime::latest;
        contents.clock.record.start = DateTime::latest;
        const QByteArray json = JournalFormat::toJson(contents);
        QVERIFY(json.contains("\"writtenAt\": \"9999-12-31T23:59:59\""));
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(json, problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->clock.record.start, DateTime::latest);
        QCOMPARE(DateTime::toQDateTime(read->written), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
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
        QVERIFY(clock.isRunning());
        QCOMPARE(clock.display().timeLine, QStringLiteral("Tournament on manual pause"));
        QCOMPARE(clock.display().bigBlind, QStringLiteral("100"));
        QVERIFY(clock.controls().pausePressed);
        QVERIFY(!clock.levelTimer()->isActive());
        QCOMPARE(clock.record(), contents.clock.record);

        // Held: the hours before the director resumes do not count.
        fresh.time.advance(20min);
        clock.togglePause();
        fresh.play(7min);
        QCOMPARE(clock.snapshot().level, 2);
        QCOMPARE(clock.display().timeLine, QStringLiteral("Next Level in 00:30"));
        fresh.play(31s);
        QCOMPARE(clock.snapshot().level, 2);
        QVERIFY(clock.snapshot().inScheduledPause);
    }

    void scheduledPauseIsTakenAsOver()
    {
        RunningTournament played;
        played.start();
        played.play(15min);
        played.play(15min);
        played.play(2min);
        ClockSnapshot snapshot = played.tournament.clock().snapshot();
        QVERIFY(snapshot.inScheduledPause);
        QCOMPARE(snapshot.remainingMilliseconds, 8 * 60000);

        RunningTournament fresh;
        fresh.tournament.clock().restore(snapshot);
        const ClockSnapshot restored = fresh.tournament.clock().snapshot();
        QCOMPARE(restored.level, 3);
        QCOMPARE(restored.remainingMilliseconds, 15 * 60000);
        QVERIFY(restored.manualPause);
        QCOMPARE(fresh.tournament.clock().display().bigBlind, QStringLiteral("200"));
    }

    void asksWithTheState()
    {
        RunningTournament running;
        const JournalContents contents = playedContents(running);
        QCOMPARE(TournamentJournal::resumeQuestion(contents),
                 QStringLiteral("Resume the tournament Friday Night (level 2, 07:30 left, 3 of 4 players)?"));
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
        const QString date = u"; it must be a date from 30 December 1899 to 31 December 9999"_s;
        QTest::newRow("written beyond what a date holds")
            << "written" << QJsonValue(1e19) << "\"written\" in the journal is 1e+19" + date;
        QTest::newRow("start beyond the year 9999")
            << "clock.record.start" << QJsonValue(1e10) << "\"start\" in the record of the clock is 10000000000" + date;
        QTest::newRow("end on 1 January 10000")
            << "clock.record.end" << QJsonValue(2958466) << "\"end\" in the record of the clock is 2958466" + date;
        QTest::newRow("start before 1900")
            << "clock.record.start" << QJsonValue(-1) << "\"start\" in the record of the clock is -1" + date;
        QTest::newRow("start as a text") << "clock.record.start" << QJsonValue("today")
                                         << "\"start\" in the record of the clock is \"today\"" + date;
        QTest::newRow("five chips") << "chips" << QJsonValue(QJsonArray{1, 2, 3, 4, 5})
                                    << "the journal must hold all 6 chips";
        QTest::newRow("chip without colour")
            << "chips.2" << QJsonValue(QJsonObject{{u"value"_s, u"25"_s}})
            << "\"color\" in chip 3 is missing; it must be a whole number from -2147483648 to 2147483647";
        QTest::newRow("chip value longer than a chip set holds")
            << "chips.4.value" << QJsonValue(QString(51, u'9'))
            << "the value of chip 5 must be a text of at most 50 Western European characters";
        QTest::newRow("live view neither on nor off")
            << "liveView" << QJsonValue(u"yes"_s) << "\"liveView\" in the journal must be true or false";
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
