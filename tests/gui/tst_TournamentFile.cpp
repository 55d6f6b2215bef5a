/*
 * Each test works on a fresh TournamentFileFixture, which holds a tournament, a scripted prompter
 * and a temporary data folder. Tests set values, save or load through the fixture, and compare the
 * settings, the level rows (number|ante|small blind|big blind|pause) or the raw file bytes with a
 * fixture file. A refused or unreadable file must leave every value and level unchanged and show
 * exactly one error. The prompts the fixture found wrong are collected at cleanup and fail the
 * test.
 */
#include "TournamentFileFixture.h"

#include "core/structure/SettingRanges.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

// Loading settings files, and what a save and a load bring back, with real files in a temporary data
// folder.
class TestTournamentFile : public QObject
{
    Q_OBJECT

private slots:
    // emplace builds a new fixture for each test, so no file or setting carries over from the
    // previous one.
    void init() { m_fixture.emplace(); }
    void cleanup()
    {
        // The problems are read while the fixture still exists, and checked only after it is
        // reset, so teardown runs even when the check fails.
        const QString problems = m_fixture->promptProblems();
        m_fixture.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void saveAndLoadRestoreEverything()
    {
        settings().setBuyIn(10);
        settings().setPrizeMoney(5);
        settings().setPlayers(9);
        settings().setLevelMinutes(20);
        settings().setPauseMinutes(10);
        // Percentages count down from 20 for place 1 to 21 - places for the last place.
        for (int place = 1; place <= TournamentSettings::places; ++place)
            settings().setPercentage(place, 21 - place);
        f().setLevels({{0, 25, 50, false}, {0, 50, 100, true}, {5, 100, 200, false}});
        // The prize total and the place amount are the prize calculation's results; after a save
        // and a load they come back as 0 and "=", so they are not stored in the file.
        settings().setPrizeTotal(95);
        settings().setPlaceAmount(1, u"= 47.5"_s);

        // With no name set, saving first asks for one; the answer names the file Friday.r5t, and
        // the saved message comes second.
        prompter().answerText(u"Friday"_s);
        f().save();
        QCOMPARE(prompter().shown.size(), 2);
        QCOMPARE(prompter().shown[0].caption, u"Save Tournament"_s);
        QCOMPARE(prompter().shown[0].text, u"Name your new Tournament"_s);
        QCOMPARE(prompter().shown[0].defaultText, QString());
        f().verifySavedMessage(1, f().dataFile(u"Friday.r5t"_s));
        QCOMPARE(settings().name(), u"Friday"_s);
        QVERIFY(QFile::exists(f().dataFile(u"Friday.r5t"_s)));

        // restart discards the in-memory state, so everything compared next comes from the file.
        f().restart();
        f().load(f().dataFile(u"Friday.r5t"_s));
        QCOMPARE(settings().name(), u"Friday"_s);
        QCOMPARE(settings().buyIn(), 10);
        QCOMPARE(settings().prizeMoney(), 5);
        QCOMPARE(settings().players(), 9);
        QCOMPARE(settings().levelMinutes(), 20);
        QCOMPARE(settings().pauseMinutes(), 10);
        for (int place = 1; place <= TournamentSettings::places; ++place)
            QCOMPARE(settings().percentage(place), 21 - place);
        QCOMPARE(f().levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s, u"3|5|100|200|No"_s}));
        QCOMPARE(settings().prizeTotal(), 0);
        QCOMPARE(settings().placeAmount(1), u"="_s);
    }

    void savedFileMatchesTheFixtureByteForByte()
    {
        // The tournament of the fixture file, named so that the file name needs the code page.
        settings().setName(u"Café Friday"_s);
        settings().setBuyIn(10);
        // A negative prize money is a valid value and is saved as such.
        settings().setPrizeMoney(-5);
        settings().setPlayers(9);
        settings().setLevelMinutes(20);
        settings().setPauseMinutes(10);
        settings().setPercentage(1, 50);
        settings().setPercentage(2, 30);
        settings().setPercentage(3, 20);
        f().setLevels({{0, 25, 50, false}, {5, 50, 100, true}, {10, 100, 200, false}});

        f().save();
        // The name is already set, so the only prompt is the saved message.
        QCOMPARE(prompter().shown.size(), 1);
        f().verifySavedMessage(0, f().dataFile(u"Café Friday.r5t"_s));
        // The saved file must equal the fixture file byte for byte.
        QCOMPARE(f().readBytes(f().dataFile(u"Café Friday.r5t"_s)), f().readBytes(f().fixturePath()));
    }

    // A file of a version before the chips were kept, loaded over a tournament that has them, is saved
    // as the same file.
    void olderFileIsSavedAgainAsItWas()
    {
        settings().setStartingChips(20000);
        settings().setRebuyChips(10000);
        // The fixture file holds no chip values, so loading it resets both to 0.
        f().load(f().fixturePath());
        QCOMPARE(settings().startingChips(), 0);
        QCOMPARE(settings().rebuyChips(), 0);
        f().save();
        // Index 0 is the open-file prompt of the load; index 1 is the saved message.
        f().verifySavedMessage(1, f().dataFile(u"Café Friday.r5t"_s));
        QCOMPARE(f().readBytes(f().dataFile(u"Café Friday.r5t"_s)), f().readBytes(f().fixturePath()));
    }

    // Loading is one change of the settings, whatever the file holds; the prize calculation's results
    // stay until it runs again.
    void loadingChangesTheSettingsOnce()
    {
        settings().setPrizeTotal(95);
        settings().setPlaceAmount(1, u"= 47.5"_s);
        // Every change emits valuesChanged, so the spy counts how many changes a load makes.
        QSignalSpy changes(&settings(), &TournamentSettings::valuesChanged);
        f().load(f().fixturePath());
        QCOMPARE(changes.count(), 1);
        // Loading leaves the prize calculation's results as they were.
        QCOMPARE(settings().prizeTotal(), 95);
        QCOMPARE(settings().placeAmount(1), u"= 47.5"_s);
        f().load(f().fixturePath());
        // Loading the same file again changes no value, so no further signal is emitted.
        QCOMPARE(changes.count(), 1);
    }

    void fixtureLoadsUnderTheNameInsideIt()
    {
        f().load(f().fixturePath());
        QCOMPARE(settings().name(), u"Café Friday"_s);
        QCOMPARE(settings().prizeMoney(), -5);
        QCOMPARE(settings().pauseMinutes(), 10);
        QCOMPARE(settings().percentage(3), 20);
        QCOMPARE(f().levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|5|50|100|Yes"_s, u"3|10|100|200|No"_s}));
    }

    void handWrittenFileLoads()
    {
        // Keys and section names are matched without regard to case, spaces and tabs around keys
        // and '=' are ignored, quoted values lose their quotes, both line endings are read, and a
        // ';' line is skipped. Here "price" sets the prize money, "Player" the player count and
        // "player1" the first percentage.
        f().writeFile(f().dataFile(u"hand.r5t"_s), "; written by hand\n"
                                                   "[tournament]\n"
                                                   "NAME = \"Sunday Deepstack\"\n"
                                                   "BuyIn=  50  \r\n"
                                                   "price=\"100\"\r\n"
                                                   "Player=12\r\n"
                                                   "LEVELMIN=15\r\n"
                                                   "\tpauseMin = 5\r\n"
                                                   "player1=60\r\n"
                                                   "PLAYER2 = 40\r\n"
                                                   "\r\n"
                                                   "[ LEVEL ]\r\n"
                                                   "level1 = 25\xA5"
                                                   "50\xA5"
                                                   "100\xA5\xA5\xA5No\xA5   \r\n"
                                                   "LEVEL2=\"50\xA5"
                                                   "100\xA5"
                                                   "200\xA5\xA5\xA5Yes\xA5\"\r\n");
        f().load(f().dataFile(u"hand.r5t"_s));
        QCOMPARE(settings().name(), u"Sunday Deepstack"_s);
        QCOMPARE(settings().buyIn(), 50);
        QCOMPARE(settings().prizeMoney(), 100);
        QCOMPARE(settings().players(), 12);
        QCOMPARE(settings().levelMinutes(), 15);
        QCOMPARE(settings().pauseMinutes(), 5);
        QCOMPARE(settings().percentage(1), 60);
        QCOMPARE(settings().percentage(2), 40);
        // A percentage missing from the file loads as 0.
        QCOMPARE(settings().percentage(3), 0);
        // Each level record is ante, small blind and big blind, then two empty fields and the
        // pause flag, with separator bytes between them; spaces after the last separator are
        // dropped.
        QCOMPARE(f().levelRows(), QStringList({u"1|25|50|100|No"_s, u"2|50|100|200|Yes"_s}));
    }

    void recordWithTwoFieldsFillsAnteAndSmallBlindOnly()
    {
        // Only two fields, so the big blind stays empty.
        f().writeFile(f().dataFile(u"short.r5t"_s), "[Tournament]\r\n[Level]\r\nLevel1=5\xA5"
                                                    "10\r\n");
        f().load(f().dataFile(u"short.r5t"_s));
        // A record without the pause flag has no pause after it.
        QCOMPARE(f().levelRows(), QStringList({u"1|5|10||No"_s}));
    }

    void levelsWithEmptyFieldsSurviveSaveAndLoad()
    {
        // Level 1 as earlier versions wrote a level with an empty ante.
        f().writeFile(f().dataFile(u"gaps.r5t"_s), "[Tournament]\r\nname=Gaps\r\n[Level]\r\n"
                                                   "Level1=\xA5"
                                                   "25\xA5"
                                                   "50\xA5\xA5\xA5Yes\xA5\r\n"
                                                   "Level2=5\xA5\xA5"
                                                   "50\xA5\xA5\xA5Yes\xA5\r\n"
                                                   "Level3=5\xA5"
                                                   "25\xA5\xA5\xA5\xA5Yes\xA5\r\n"
                                                   "Level4=5\xA5"
                                                   "25\xA5"
                                                   "50\xA5\xA5\xA5\xA5\r\n"
                                                   "Level5=\xA5\xA5\xA5\xA5\xA5Yes\xA5\r\n"
                                                   "Level6=\xA5\xA5\xA5\xA5\xA5\xA5\r\n");
        // An empty pause flag is no pause, shown and saved as "No".
        const QStringList rows = {u"1||25|50|Yes"_s, u"2|5||50|Yes"_s, u"3|5|25||Yes"_s,
                                  u"4|5|25|50|No"_s, u"5||||Yes"_s,    u"6||||No"_s};
        // Empty fields stay empty rather than becoming 0.
        f().load(f().dataFile(u"gaps.r5t"_s));
        QCOMPARE(f().levelRows(), rows);

        // The save writes Gaps.r5t, taking the file name from the name in the loaded file.
        f().save();
        f().restart();
        f().load(f().dataFile(u"Gaps.r5t"_s));
        // The last prompt is the open dialog itself, so no error followed the load.
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::OpenFile);
        QCOMPARE(f().levelRows(), rows);
    }

    void edgeValuesLoad()
    {
        // An empty buy-in loads as 0, and zero minutes are accepted for both levels and pauses.
        QByteArray file =
            "[Tournament]\r\nname=Edges\r\nbuyin=\r\nlevelmin=0\r\npausemin=0\r\nPlayer1=100\r\n[Level]\r\n";
        for (int level = 1; level <= SettingRanges::maximumLevels; ++level)
            file += "Level" + QByteArray::number(level)
                    + "=\xA5"
                      "25\xA5\xA5\xA5\xA5No\xA5\r\n";
        f().writeFile(f().dataFile(u"edges.r5t"_s), file);
        settings().setBuyIn(10);
        settings().setLevelMinutes(20);
        settings().setPauseMinutes(5);

        f().load(f().dataFile(u"edges.r5t"_s));
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::OpenFile);
        QCOMPARE(settings().name(), u"Edges"_s);
        QCOMPARE(settings().buyIn(), 0);
        QCOMPARE(settings().levelMinutes(), 0);
        QCOMPARE(settings().pauseMinutes(), 0);
        QCOMPARE(settings().percentage(1), 100);
        QCOMPARE(structure().count(), SettingRanges::maximumLevels);
        // The last row is numbered maximumLevels, which is 1000 as the refusal message below
        // states.
        QCOMPARE(f().levelRows().last(), u"1000||25||No"_s);
    }

    void nonsenseIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Every file starts with values that would change the tournament.
        const QByteArray start = "[Tournament]\r\nname=Other\r\nbuyin=99\r\nPlayer1=70\r\n";
        const QByteArray levels = "[Level]\r\nLevel1=1\xA5"
                                  "2\xA5"
                                  "4\xA5\xA5\xA5Yes\xA5\r\n";
        const QString notSettings = u"it has no [Tournament] section, so it is not a tournament settings file"_s;
        QTest::newRow("empty") << QByteArray() << notSettings;
        // Without a [Tournament] header, the file is refused even though its keys would otherwise
        // be valid.
        QTest::newRow("junk") << QByteArray("name=Other\r\nbuyin=99\r\n\x00\xFF") + levels << notSettings;
        QTest::newRow("negative minutes")
            << start + "levelmin=-5\r\n" + levels
            << u"the key \"levelmin\" holds \"-5\", which is not a whole number from 0 to 2147483647"_s;
        QTest::newRow("percentage over 100")
            << start + "Player2=101\r\n" + levels
            << u"the key \"Player2\" holds \"101\", which is not a whole number from 0 to 100"_s;
        // The message quotes only the first 40 characters of the name, followed by an ellipsis.
        QTest::newRow("name too long") << "[Tournament]\r\nname=" + QByteArray(300, 'n') + "\r\nbuyin=99\r\n" + levels
                                       << u"the key \"name\" holds \""_s + QString(40, u'n')
                                              + u"…\". The tournament name can hold at most 255 characters; this one "
                                                "has 300. Please shorten it"_s;
        QTest::newRow("blind that is no number")
            << start + levels
                   + "Level2=1\xA5"
                     "abc\xA5"
                     "4\xA5\xA5\xA5No\xA5\r\n"
            << u"the key \"Level2\" holds \"1¥abc¥4¥¥¥No¥\", whose small blind \"abc\" is not a whole number from 0 "
               "to 2147483647"_s;
        QByteArray tooLong = start + levels;
        // Level 1 comes from levels, and this loop adds 2 to 1001, one more than the limit; the
        // error names Level1001.
        for (int level = 2; level <= SettingRanges::maximumLevels + 1; ++level)
            tooLong += "Level" + QByteArray::number(level) + "=1\xA5\r\n";
        QTest::newRow("1001 levels")
            << tooLong << u"the key \"Level1001\" holds \"1¥\", but a tournament has at most 1000 levels"_s;
    }

    void nonsenseIsRefusedAndChangesNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        f().writeFile(f().dataFile(u"nonsense.r5t"_s), file);
        settings().setName(u"Kept"_s);
        settings().setBuyIn(10);
        settings().setPrizeMoney(5);
        settings().setPlayers(9);
        settings().setLevelMinutes(20);
        settings().setPauseMinutes(10);
        settings().setPercentage(1, 60);
        settings().setPercentage(2, 40);
        f().setLevels({{0, 25, 50, false}, {0, 50, 100, true}});

        f().load(f().dataFile(u"nonsense.r5t"_s));
        // The open dialog comes first and the error second.
        QCOMPARE(prompter().shown.size(), 2);
        QCOMPARE(prompter().shown[1].kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(prompter().lastText(), u"The tournament settings file \""_s + f().dataFile(u"nonsense.r5t"_s)
                                            + u"\" cannot be read: "_s + reason + u"."_s);
        QCOMPARE(settings().name(), u"Kept"_s);
        QCOMPARE(settings().buyIn(), 10);
        QCOMPARE(settings().prizeMoney(), 5);
        QCOMPARE(settings().players(), 9);
        QCOMPARE(settings().levelMinutes(), 20);
        QCOMPARE(settings().pauseMinutes(), 10);
        QCOMPARE(settings().percentage(1), 60);
        QCOMPARE(settings().percentage(2), 40);
        QCOMPARE(settings().percentage(3), 0);
        QCOMPARE(f().levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s}));
    }

    void emptyStructureIsSavedWithoutLevelsAndLoadingKeepsTheStructure()
    {
        settings().setName(u"Empty"_s);
        f().save();
        // An empty structure writes no [Level] section at all.
        QVERIFY(!f().readBytes(f().dataFile(u"Empty.r5t"_s)).contains("[Level]"));

        f().setLevels({{0, 25, 50, false}, {0, 50, 100, true}});
        // A file with no levels leaves the current structure as it is.
        f().load(f().dataFile(u"Empty.r5t"_s));
        QCOMPARE(f().levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s}));
    }

    void loadingThreeLevelsOverTenLeavesThree()
    {
        QList<LevelValues> ten;
        for (int level = 1; level <= 10; ++level)
            ten << LevelValues{0, level * 10, level * 20, false};
        f().setLevels(ten);
        f().load(f().fixturePath());
        // Loaded levels replace the whole structure: the ten become the file's three, not a merge.
        QCOMPARE(structure().count(), 3);
    }

    void openDialogAndCancelling()
    {
        f().load(f().fixturePath());
        QCOMPARE(prompter().lastFilter, u"r5VedevEdudu Tournament Settings *.r5t|*.r5t"_s);
        QCOMPARE(prompter().lastDefaultExtension, u"r5t"_s);
        QCOMPARE(prompter().lastInitialFolder, f().folder.path() + u"/Data"_s);
        QCOMPARE(prompter().lastFileName, QString());

        settings().setBuyIn(77);
        // With no scripted path, the open dialog ends without a file and nothing changes; it had
        // offered the file loaded last.
        f().load();
        QCOMPARE(prompter().lastFileName, f().fixturePath());
        QCOMPARE(settings().buyIn(), 77);
        QCOMPARE(settings().name(), u"Café Friday"_s);
        QCOMPARE(structure().count(), 3);
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << u"folder.r5t"_s << u"it is a folder"_s;
        QTest::newRow("a missing file") << u"missing.r5t"_s << u"No such file or directory"_s;
        QTest::newRow("a huge file") << u"huge.r5t"_s << u"it is too large for a tournament settings file"_s;
    }

    void unreadableFileChangesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        // The folder and the 64 MiB file are created in every row, but only the row's own file
        // name is loaded.
        QDir(f().dataFolder()).mkdir(u"folder.r5t"_s);
        QFile huge(f().dataFile(u"huge.r5t"_s));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64 * 1024 * 1024));
        huge.close();
        settings().setName(u"Kept"_s);
        settings().setBuyIn(10);
        f().setLevels({{0, 25, 50, false}});

        f().load(f().dataFile(fileName));
        QCOMPARE(prompter().shown.last().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(prompter().lastText(), u"The tournament settings file \""_s + f().dataFile(fileName)
                                            + u"\" cannot be read: "_s + reason + u"."_s);
        QCOMPARE(settings().name(), u"Kept"_s);
        QCOMPARE(settings().buyIn(), 10);
        QCOMPARE(f().levelRows(), QStringList({u"1|0|25|50|No"_s}));
    }

private:
    TournamentFileFixture &f() { return *m_fixture; }
    ScriptedPrompter &prompter() { return m_fixture->prompter; }
    TournamentSettings &settings() { return m_fixture->settings(); }
    BlindStructure &structure() { return m_fixture->structure(); }

    // Kept in an optional so that init and cleanup can build and destroy a whole fixture for each
    // test.
    std::optional<TournamentFileFixture> m_fixture;
};

// The file tests need only a core application; no widgets are created.
QTEST_GUILESS_MAIN(TestTournamentFile)
#include "tst_TournamentFile.moc"
