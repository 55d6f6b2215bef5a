/*
 * Tests the crash journal. TournamentJournal::capture takes a tournament's state into
 * JournalContents, JournalFormat writes and reads it as JSON, and TournamentJournal::restore loads
 * it into a fresh tournament. Most tests build one played state with playedContents, send it
 * through toJson and fromJson, and compare single fields or the whole contents. Other tests change
 * one JSON value with edited to check two things: that older journals still read, and that bad
 * values are refused with one exact problem text. After restoring, the tests check what the clock
 * does next: a level comes back held on manual pause, while a scheduled break comes back still
 * running.
 */
#include "TournamentFixture.h"
#include "core/journal/JournalFormat.h"
#include "core/journal/TournamentJournal.h"
#include "core/structure/SettingFields.h"
#include "core/structure/SettingsFile.h"
#include "core/text/DateTime.h"
#include "support/RunningTournament.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Phase = TournamentClock::Phase;

// Registers the optional id and Level, so the data tables below can carry them as columns.
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(Level)
using namespace Qt::StringLiterals;

namespace {

// A running tournament at level 2: one entrant out, one re-buy, 7:30 left.
JournalContents playedContents(RunningTournament &running)
{
    // Fifteen minutes, then 7:30 more, put the clock 7:30 into level 2 of 15-minute levels. That
    // is the 450000 ms checked below, and the 900000 ms bound that refusesNonsense reports.
    running.start();
    // Entrant 2 is the first of four out and takes place 4, leaving place 3 as the next.
    running.eliminate(2);
    running.addOn(0, 20);
    running.play(15min);
    running.play(7min + 30s);
    // Slot 5 gets a value and slot 0 a colour, so the captured chips differ from a new set.
    running.tournament.chips().setValue(5, QStringLiteral("1000"));
    running.tournament.chips().setColor(0, 7);
    return TournamentJournal::capture(running.tournament, running.time);
}

// The journal's JSON with one value replaced; `path` names nested keys and list indexes with dots.
QByteArray edited(const QByteArray &json, const QString &path, const QJsonValue &value)
{
    // A std::function rather than auto, because the lambda calls itself. Each level is rebuilt on
    // the way back up, since QJsonArray and QJsonObject are values and a change made deep inside
    // would otherwise be lost.
    std::function<QJsonValue(const QJsonValue &, QStringList)> replace = [&](const QJsonValue &at, QStringList keys) {
        if (keys.isEmpty())
            return value;
        const QString key = keys.takeFirst();
        if (at.isArray()) {
            QJsonArray array = at.toArray();
            // Inside a list the key is an index, so "entrants.1.won" reaches the second entrant's
            // won.
            array[key.toInt()] = replace(array.at(key.toInt()), keys);
            return QJsonValue(array);
        }
        QJsonObject object = at.toObject();
        // A key missing from an object is added. A default QJsonValue() is null and is stored as
        // null rather than removing the key.
        object[key] = replace(object.value(key), keys);
        return QJsonValue(object);
    };
    // Treats the document's root as an object, as every journal written by toJson is.
    const QJsonValue root = replace(QJsonDocument::fromJson(json).object(), path.split(QLatin1Char('.')));
    return QJsonDocument(root.toObject()).toJson();
}

// What the next start reads back of a tournament's journal.
JournalContents writtenAndRead(Tournament &tournament, const TimeSource &time)
{
    QString problem;
    const auto read =
        JournalFormat::fromJson(JournalFormat::toJson(TournamentJournal::capture(tournament, time)), problem);
    // qFatal ends the whole test run, so callers never receive an empty optional.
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
        // Level 2 with 7:30 left, as playedContents set up.
        QCOMPARE(contents.clock.level, 2);
        QCOMPARE(contents.clock.remainingMilliseconds, 450000);
        // The first entrant out of four holds place 4.
        QCOMPARE(contents.entrants.at(2).place, 4);
        // 40 is the buy-in of 20 plus the 20 of the addOn call.
        QCOMPARE(contents.entrants.at(0).spent, 40);
        // The chips, for the average stack the screen shows.
        QCOMPARE(contents.entrants.at(0).addOns, 1);
        QCOMPARE(contents.settings.startingChips, 10000);
        QCOMPARE(contents.settings.rebuyChips, 5000);
        QCOMPARE(contents.settings.addOnChips, 8000);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(read, qPrintable(problem));
        // Beyond the fields above, the whole contents must come back equal.
        QVERIFY(*read == contents);
    }

    // The chips beside the clock and the live view's state, which earlier journals lacked.
    void keepsTheChipsAndTheLiveView()
    {
        RunningTournament played;
        JournalContents contents = playedContents(played);
        // Set by hand so the round trip has to carry a true value.
        contents.liveView = true;
        // One entry per chip slot, in slot order.
        QCOMPARE(contents.chips.size(), ChipSet::slotCount);
        QCOMPARE(contents.chips.at(5), (JournalContents::Chip{QStringLiteral("1000"), 5}));
        // Slot 0 keeps its value "1" and carries the colour 7 set in playedContents.
        QCOMPARE(contents.chips.at(0), (JournalContents::Chip{QStringLiteral("1"), 7}));
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(*read, contents);

        RunningTournament fresh;
        // restore writes the journal's chips into the fresh tournament's chip set.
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
        // Removes the keys added later, leaving the JSON as an earlier version wrote it.
        root.remove(QStringLiteral("chips"));
        root.remove(QStringLiteral("liveView"));
        QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
        for (const char *key : {"startingChips", "rebuyChips", "addOnChips"})
            settings.remove(QLatin1String(key));
        root.insert(QStringLiteral("settings"), settings);
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(QJsonDocument(root).toJson(), problem);
        QVERIFY2(read, qPrintable(problem));
        // Missing keys read as their defaults: no chips, live view off, starting chips 0. Keys
        // older journals did hold, such as buyIn, still read as written.
        QVERIFY(read->chips.isEmpty());
        QVERIFY(!read->liveView);
        QCOMPARE(read->settings.startingChips, 0);
        QCOMPARE(read->settings.buyIn, 20);

        RunningTournament fresh;
        // A chip set before restoring survives, because the journal brings no chips to replace it.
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
        // Every field gets a different value above its range's minimum, or above 0 when the
        // minimum is lower, so a field read into another's place would show. The first field with
        // a minimum of 0 or less gets 101.
        qint32 distinct = 0;
        for (const SettingFields::Number &number : SettingFields::numbers)
            contents.settings.*number.field = qMax(number.range.minimum, 0) + 100 + ++distinct;
        QString problem;
        const std::optional<JournalContents> journaled =
            JournalFormat::fromJson(JournalFormat::toJson(contents), problem);
        QVERIFY2(journaled, qPrintable(problem));
        QCOMPARE(journaled->settings, contents.settings);

        // A settings file is written from the same settings and levels.
        const QByteArray file = SettingsFile::toBytes({contents.settings, contents.levels});
        const std::optional<SettingsFileContents> saved = SettingsFile::fromBytes(file, problem);
        QVERIFY2(saved, qPrintable(problem));
        for (const SettingFields::Number &number : SettingFields::numbers) {
            // Fields kept only while running are left out of a settings file and read back as 0.
            // Every other field must come back equal and appear as a "key=" entry.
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
        // Empties the settings first, so that restoring really changes them and the spy counts a
        // real change.
        fresh.tournament.settings().setValues({});
        QSignalSpy changes(&fresh.tournament.settings(), &TournamentSettings::valuesChanged);
        TournamentJournal::restore(fresh.tournament, contents);
        // One valuesChanged for the whole restore, not one per field.
        QCOMPARE(changes.count(), 1);
        QCOMPARE(fresh.tournament.settings().values(), contents.settings);
    }

    // The last moment the database takes is read and written back as it was.
    void latestDateIsKept()
    {
        RunningTournament played;
        JournalContents contents = playedContents(played);
        // DateTime::latest is put in both the written stamp and the record's start.
        contents.written = DateTime::latest;
        contents.clock.record.start = DateTime::latest;
        const QByteArray json = JournalFormat::toJson(contents);
        // The written stamp is stored as text in whole seconds.
        QVERIFY(json.contains("\"writtenAt\": \"9999-12-31T23:59:59\""));
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(json, problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->clock.record.start, DateTime::latest);
        // As a QDateTime, the stamp read back ends at 999 ms of its last second.
        QCOMPARE(DateTime::toQDateTime(read->written), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    }

    void restoresHeldOnPause()
    {
        RunningTournament played;
        const JournalContents contents = playedContents(played);

        RunningTournament fresh;
        // Empties the fresh tournament's entrants and levels, so everything compared below has to
        // come from the journal.
        fresh.tournament.entrants().clear();
        fresh.tournament.structure().setLevels({});
        // Three hours of fake time pass before restoring; the held clock must not count them.
        fresh.time.advance(3h);
        TournamentJournal::restore(fresh.tournament, contents);
        TournamentClock &clock = fresh.tournament.clock();
        QCOMPARE(fresh.tournament.entrants().entrants(), contents.entrants);
        // With one entrant out of four, the next one out takes place 3.
        QCOMPARE(fresh.tournament.entrants().nextPlace(), 3);
        QCOMPARE(fresh.tournament.settings().prizeMoney(), 20);
        QCOMPARE(fresh.tournament.structure().levels(), played.tournament.structure().levels());
        // A level comes back on manual pause, not running.
        QCOMPARE(clock.phase(), Phase::ManualPause);
        QCOMPARE(ClockDisplay::of(clock).timeLine, QStringLiteral("Tournament on manual pause"));
        QCOMPARE(ClockDisplay::of(clock).bigBlind, QStringLiteral("100"));
        QCOMPARE(clock.record(), contents.clock.record);

        // Held: the hours before the director resumes do not count.
        fresh.time.advance(20min);
        clock.togglePause();
        // 7:30 less 7 minutes leaves 00:30 of level 2.
        fresh.play(7min);
        QCOMPARE(clock.snapshot().level, 2);
        QCOMPARE(ClockDisplay::of(clock).timeLine, QStringLiteral("Next Level in 00:30"));
        // 31 s more ends level 2; its break follows, so the level stays 2 in ScheduledPause.
        fresh.play(31s);
        QCOMPARE(clock.snapshot().level, 2);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
    }

    // A crash in the break between levels 2 and 3: the program comes back in that break with its time
    // left, which runs on, and level 3 follows with its sound.
    void scheduledPauseResumesWithItsTimeLeft()
    {
        // Three levels as texts. The display below shows the third as SB 100, BB 200, ante 10, and
        // the break comes after level 2.
        TournamentFixture played(
            {QStringLiteral("25/50/0"), QStringLiteral("50/100/0+"), QStringLiteral("100/200/10")});
        played.tournament->settings().setName(QStringLiteral("Friday Night"));
        played.clock().start();
        // Two 15-minute levels, then 2:17 into the break. With 2:43 left, the break is 5 minutes
        // long.
        played.pass(30 * 60 + 2 * 60 + 17);
        QCOMPARE(played.clock().phase(), Phase::ScheduledPause);
        const JournalContents contents = writtenAndRead(*played.tournament, played.time);
        QVERIFY(contents.clock.inScheduledPause);
        QCOMPARE(contents.clock.remainingMilliseconds, (2 * 60 + 43) * 1000);
        // The question names the break and its time left; 0 of 0 players, because this fixture has
        // no entrants.
        QCOMPARE(
            TournamentJournal::resumeQuestion(contents),
            QStringLiteral("Resume the tournament Friday Night (break after level 2, 02:43 left, 0 of 0 players)?"));

        TournamentFixture fresh({});
        // Three hours pass before restoring, yet the break still shows 2:43, taken from the
        // journal and not from the time since capture.
        fresh.time.advance(3h);
        TournamentJournal::restore(*fresh.tournament, contents);
        TournamentClock &clock = fresh.clock();
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        QCOMPARE(clock.currentLevel(), 2);
        QCOMPARE(fresh.display().timeLine, QStringLiteral("Pause - Resume in 02:43"));
        QCOMPARE(fresh.display().infoLine, QStringLiteral("Next Level -> Ante: 10/ SB:100/ BB:200"));
        QCOMPARE(fresh.tournament->board().texts().stateLine, QStringLiteral("BREAK"));
        // Restoring plays no sound; the level sound waits for level 3.
        QVERIFY(fresh.sound.played.isEmpty());
        // 2:42 later, one second of the break remains, counting without any toggle.
        fresh.pass(2 * 60 + 42);
        QCOMPARE(clock.phase(), Phase::ScheduledPause);
        QCOMPARE(fresh.display().timeLine, QStringLiteral("Pause - Resume in 00:01"));
        fresh.pass(1);
        QCOMPARE(clock.phase(), Phase::Level);
        QCOMPARE(clock.currentLevel(), 3);
        QCOMPARE(fresh.display().timeLine, QStringLiteral("Next Level in 15:00"));
        // Exactly one sound played: the one for level 3.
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
        // At 45 or exactly 60 seconds left, the minute's warning had already come before capture,
        // so resuming must not give it again. At 90 seconds left, the one-minute mark is still
        // ahead.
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
        // Two 15-minute levels; this pass leaves secondsLeft of level 1.
        played.pass(15 * 60 - secondsLeft);
        const JournalContents contents = writtenAndRead(*played.tournament, played.time);
        QCOMPARE(contents.clock.remainingMilliseconds, secondsLeft * 1000);

        TournamentFixture fresh({});
        QSignalSpy warnings(&fresh.clock(), &TournamentClock::oneMinuteLeft);
        TournamentJournal::restore(*fresh.tournament, contents);
        QCOMPARE(fresh.clock().remaining(), std::chrono::seconds(secondsLeft));
        // Ten minutes pass while the restored clock is held; the time left does not change.
        fresh.pass(600);
        fresh.clock().togglePause();
        // Runs to one second before the level's end, which crosses the one-minute mark only when
        // 90 seconds were left.
        fresh.pass(secondsLeft - 1);
        QCOMPARE(fresh.clock().currentLevel(), 1);
        QCOMPARE(warnings.size(), warningsAfterResuming);
        QCOMPARE(fresh.sound.played.count(fresh.warningSound()), warningsAfterResuming);
        // The last second ends level 1 and plays the level sound once.
        fresh.pass(1);
        QCOMPARE(fresh.clock().currentLevel(), 2);
        QCOMPARE(fresh.sound.played.count(fresh.levelSound()), 1);
    }

    void asksWithTheState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("question");
        // Four entrants with one out leave 3 of 4 players, at level 2 with 7:30 left.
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
        // Each row changes one value by its dotted path and expects fromJson to fail with exactly
        // this text.
        QTest::newRow("negative level") << "clock.level" << QJsonValue(-3)
                                        << "\"level\" in the clock is -3; it must be a whole number from 0 to 3";
        QTest::newRow("level beyond the structure")
            << "clock.level" << QJsonValue(4) << "\"level\" in the clock is 4; it must be a whole number from 0 to 3";
        QTest::newRow("broken level") << "clock.level" << QJsonValue(1.5)
                                      << "\"level\" in the clock is 1.5; it must be a whole number from 0 to 3";
        QTest::newRow("more time than a level")
            << "clock.remainingMilliseconds" << QJsonValue(15 * 60000 + 1)
            << "\"remainingMilliseconds\" in the clock is 900001; it must be a whole number from 0 to 900000";
        // A blank nickname counts as none. Messages count entrants from 1, so entrants.1 is
        // entrant 2.
        QTest::newRow("player without a name")
            << "entrants.1.nickname" << QJsonValue(" ")
            << "entrant 2 is not a known player: it needs a nickname and a player number";
        QTest::newRow("player number not a number")
            << "entrants.0.playerId" << QJsonValue("x7")
            << "entrant 1 is not a known player: it needs a nickname and a player number";
        // The value 2^32 does not fit a 32-bit player number.
        QTest::newRow("player number beyond 32 bits")
            << "entrants.0.playerId" << QJsonValue("4294967296")
            << "entrant 1 is not a known player: it needs a nickname and a player number";
        QTest::newRow("won not an amount")
            << "entrants.1.won" << QJsonValue("lots") << "\"won\" in entrant 2 is \"lots\"; it must be an amount";
        // An amount may have at most two decimals.
        QTest::newRow("won of three decimals")
            << "entrants.1.won" << QJsonValue("4.125") << "\"won\" in entrant 2 is \"4.125\"; it must be an amount";
        QTest::newRow("place beyond the players")
            << "entrants.0.place" << QJsonValue(5)
            << "\"place\" in entrant 1 is 5; it must be a whole number from 0 to 4";
        // Entrant 1 is given place 4, which entrant 3, the one eliminated, already holds; the
        // message names entrant 3.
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
        // The null that edited stores counts as missing settings.
        QTest::newRow("missing settings")
            << "settings" << QJsonValue() << "the settings is missing or not a group of values";
        QTest::newRow("another format") << "format" << QJsonValue(2)
                                        << "\"format\" in the journal is 2; it must be a whole number from 1 to 1";
        const QString date = u"; it must be a date from 30 December 1899 to 31 December 9999"_s;
        // Dates are stored as numbers. Each of these lies outside the range the message gives, and
        // 1e19 is printed as 1e+19.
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
        // A chips list must hold exactly the slot count.
        QTest::newRow("five chips") << "chips" << QJsonValue(QJsonArray{1, 2, 3, 4, 5})
                                    << "the journal must hold all 6 chips";
        QTest::newRow("chip without colour")
            << "chips.2" << QJsonValue(QJsonObject{{u"value"_s, u"25"_s}})
            << "\"color\" in chip 3 is missing; it must be a whole number from -2147483648 to 2147483647";
        // 51 characters, one more than a chip value may hold.
        QTest::newRow("chip value longer than a chip set holds")
            << "chips.4.value" << QJsonValue(QString(51, u'9'))
            << "the value of chip 5 must be a text of at most 50 Western European characters";
        QTest::newRow("ante no number")
            << "levels.1.ante" << QJsonValue(u"abc"_s)
            << "\"ante\" in level 2 is \"abc\"; it must be empty or a whole number from 0 to 2147483647";
        QTest::newRow("negative big blind")
            << "levels.0.bigBlind" << QJsonValue(u"-50"_s)
            << "\"bigBlind\" in level 1 is \"-50\"; it must be empty or a whole number from 0 to 2147483647";
        // Blinds are texts in the journal, so even a valid number is refused.
        QTest::newRow("small blind as a number")
            << "levels.0.smallBlind" << QJsonValue(25)
            << "\"smallBlind\" in level 1 must be a text of at most 1000 characters";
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

    // The blinds and pause flags as earlier versions wrote them: any flag but "Yes" is no pause, an empty
    // blind is none, and a whole number with leading zeros is its number.
    void levelTextsReadAsBefore_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Level>("level");
        QTest::newRow("Yes") << "pauseAfter"
                             << "Yes" << Level{0, 25, 50, true};
        // Only the exact text "Yes" marks a pause; other case or a trailing blank turns it off.
        QTest::newRow("yes") << "pauseAfter"
                             << "yes" << Level{0, 25, 50, false};
        QTest::newRow("Yes with a blank") << "pauseAfter"
                                          << "Yes " << Level{0, 25, 50, false};
        QTest::newRow("No") << "pauseAfter"
                            << "No" << Level{0, 25, 50, false};
        QTest::newRow("empty flag") << "pauseAfter"
                                    << "" << Level{0, 25, 50, false};
        QTest::newRow("empty ante") << "ante"
                                    << "" << Level{std::nullopt, 25, 50, false};
        // "0050" reads as 50.
        QTest::newRow("leading zeros") << "bigBlind"
                                       << "0050" << Level{0, 25, 50, false};
        // The largest 32-bit value is still a valid blind.
        QTest::newRow("largest") << "smallBlind"
                                 << "2147483647" << Level{0, 2147483647, 50, false};
    }

    void levelTextsReadAsBefore()
    {
        QFETCH(QString, path);
        QFETCH(QString, text);
        QFETCH(Level, level);
        RunningTournament running;
        JournalContents contents = playedContents(running);
        // Gives level 1 known values, so the one edited field is all that differs from row to row.
        contents.levels[0] = Level{0, 25, 50, false};
        const QByteArray json = edited(JournalFormat::toJson(contents), u"levels.0."_s + path, QJsonValue(text));
        QString problem;
        const std::optional<JournalContents> read = JournalFormat::fromJson(json, problem);
        QVERIFY2(read, qPrintable(problem));
        QCOMPARE(read->levels.at(0), level);
        // The other levels must be untouched.
        QCOMPARE(read->levels.mid(1), contents.levels.mid(1));
    }

    // A settings file loaded after the buy-in may say fewer players than there are entrants; the places
    // count from the entrants and the journal still reads.
    void placesCountFromTheEntrants()
    {
        RunningTournament running;
        JournalContents contents = playedContents(running);
        // Fewer players than entrants: place 4 and next place 3 still pass, since the bounds count
        // from the entrants.
        contents.settings.players = 2;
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
        // With a German default, "2.31" is still read as 2.31 and is written back with a comma.
        QTest::newRow("won, full stop read with a comma") << QLocale(QLocale::German, QLocale::Germany) << "7"
                                                          << "2.31" << std::optional(7) << qint64(231) << "2,31";
        // Blanks around the id are dropped when it is read.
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
        // The default locale is set only around reading and around writing. It is put back to C
        // before each check, so a failing check cannot leave it set for later tests.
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
        // The id is written back as its plain number, so " 9 " becomes "9".
        QCOMPARE(again["playerId"].toString(), id ? QString::number(*id) : QString());
        QCOMPARE(again["won"].toString(), written);
    }

    void refusesWhatIsNotJson_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Rows cover empty input, input cut short, a top-level list, and bytes that are not text.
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
        // Every refusal must come with a problem text.
        QVERIFY(!problem.isEmpty());
    }
};

// Runs the slots without a GUI application; the moc include compiles the Q_OBJECT class declared
// here.
QTEST_GUILESS_MAIN(TestTournamentJournal)
#include "tst_TournamentJournal.moc"
