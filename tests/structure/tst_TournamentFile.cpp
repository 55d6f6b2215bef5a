/*
 * Exercises saving and loading tournament settings files through the setup tab's buttons on the
 * whole program, with real files in a temporary data folder. A scripted prompter answers the name
 * inputs, confirmations and file dialogs, and records every prompt shown. Each test sets the tab
 * and grid directly, clicks Save or Load, then checks the prompts, the bytes on disk and what the
 * tab shows. restartProgram rebuilds the windows on the same services, so a later load shows only
 * what a save wrote. Refused or failed loads and saves must leave both the shown settings and any
 * older file unchanged; FileSizeLimit makes writes fail for one scope.
 */
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/structure/BlindStructure.h"
#include "gui/structure/SettingsFile.h"
#include "gui/structure/TournamentFile.h"
#include "gui/structure/TournamentSettings.h"
#include "support/ProgramTestCase.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// "Sa&ve Tournament" and "&LoadTournament" on the whole program, with real files in a temporary
// program folder.
class TestTournamentFile : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void saveAndLoadRestoreEverything()
    {
        setup().eBuyIn->setValue(10);
        setup().ePrice->setValue(5);
        setup().ePlayer->setValue(9);
        setup().eLevelMin->setValue(20);
        setup().ePauseMin->setValue(10);
        for (int place = 1; place <= SetupTab::places; ++place)
            setup().percentEdit(place)->setValue(21 - place);
        setLevels({{0, 25, 50, false}, {0, 50, 100, true}, {5, 100, 200, false}});
        // The prize total and a place result are set as well, to show below that a load does not
        // bring them back.
        setup().ePriceTotal->setValue(95);
        setup().placeResult(1)->setText(u"= 47.5"_s);

        m_env->prompter.answerText(u"Friday"_s);
        // The tournament has no name yet, so saving asks for one first; the second prompt is the
        // saved message.
        setup().btnSaveTournament->click();
        QCOMPARE(m_env->prompter.shown.size(), 2);
        QCOMPARE(m_env->prompter.shown[0].caption, u"Save Tournament"_s);
        QCOMPARE(m_env->prompter.shown[0].text, u"Name your new Tournament"_s);
        QCOMPARE(m_env->prompter.shown[0].defaultText, QString());
        verifySavedMessage(1, dataFile(u"Friday.r5t"_s));
        QCOMPARE(setup().ltName->text(), u"Friday"_s);
        QVERIFY(QFile::exists(dataFile(u"Friday.r5t"_s)));

        // Fresh windows, so nothing shown afterwards is left over from before the save.
        restartProgram();
        load(dataFile(u"Friday.r5t"_s));
        QCOMPARE(tournamentName(), u"Friday"_s);
        QCOMPARE(setup().ltName->text(), u"Friday"_s);
        QCOMPARE(setup().eBuyIn->value(), 10);
        QCOMPARE(setup().ePrice->value(), 5);
        QCOMPARE(setup().ePlayer->value(), 9);
        QCOMPARE(setup().eLevelMin->value(), 20);
        QCOMPARE(setup().ePauseMin->value(), 10);
        for (int place = 1; place <= SetupTab::places; ++place)
            QCOMPARE(setup().percentEdit(place)->value(), 21 - place);
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s, u"3|5|100|200|No"_s}));
        // The prize total and place result come back as zero and a bare = rather than the values
        // set before saving.
        QCOMPARE(setup().ePriceTotal->value(), 0);
        QCOMPARE(setup().placeResult(1)->text(), u"="_s);
    }

    void savedFileMatchesTheFixtureByteForByte()
    {
        setFixtureTournament();
        // A name is already set, so none is asked for and the only prompt is the saved message.
        setup().btnSaveTournament->click();
        QCOMPARE(m_env->prompter.shown.size(), 1);
        verifySavedMessage(0, dataFile(u"Café Friday.r5t"_s));
        // Compared byte by byte, so any change in key names, order, case, line ends or separators
        // fails here.
        QCOMPARE(readBytes(dataFile(u"Café Friday.r5t"_s)), readBytes(fixturePath()));
    }

    void fixtureLoadsUnderTheNameInsideIt()
    {
        // The name comes from the name key inside the file, not from the file name CafeFriday.r5t.
        load(fixturePath());
        QCOMPARE(tournamentName(), u"Café Friday"_s);
        QCOMPARE(setup().ltName->text(), u"Café Friday"_s);
        // A negative price loads as written.
        QCOMPARE(setup().ePrice->value(), -5);
        QCOMPARE(setup().ePauseMin->value(), 10);
        QCOMPARE(setup().percentEdit(3)->value(), 20);
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|5|50|100|Yes"_s, u"3|10|100|200|No"_s}));
    }

    void handWrittenFileLoads()
    {
        // Keys in any case, blanks and tabs around keys and values, quoted values, LF and CRLF
        // line ends, a comment line and a spaced section header are all accepted.
        writeFile(dataFile(u"hand.r5t"_s), "; written by hand\n"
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
        load(dataFile(u"hand.r5t"_s));
        QCOMPARE(tournamentName(), u"Sunday Deepstack"_s);
        QCOMPARE(setup().eBuyIn->value(), 50);
        QCOMPARE(setup().ePrice->value(), 100);
        QCOMPARE(setup().ePlayer->value(), 12);
        QCOMPARE(setup().eLevelMin->value(), 15);
        QCOMPARE(setup().ePauseMin->value(), 5);
        QCOMPARE(setup().percentEdit(1)->value(), 60);
        QCOMPARE(setup().percentEdit(2)->value(), 40);
        // A place the file gives no key for stays at 0.
        QCOMPARE(setup().percentEdit(3)->value(), 0);
        // Each level record holds ante, small blind and big blind, then two empty fields, then the
        // pause as No or Yes.
        QCOMPARE(levelRows(), QStringList({u"1|25|50|100|No"_s, u"2|50|100|200|Yes"_s}));
    }

    void recordWithTwoFieldsFillsAnteAndSmallBlindOnly()
    {
        // With only two fields, the big blind and the pause stay blank.
        writeFile(dataFile(u"short.r5t"_s), "[Tournament]\r\n[Level]\r\nLevel1=5\xA5"
                                            "10\r\n");
        load(dataFile(u"short.r5t"_s));
        QCOMPARE(levelRows(), QStringList({u"1|5|10||"_s}));
    }

    void levelsWithEmptyFieldsSurviveSaveAndLoad()
    {
        // Level 1 as earlier versions wrote a level with an empty ante.
        writeFile(dataFile(u"gaps.r5t"_s), "[Tournament]\r\nname=Gaps\r\n[Level]\r\n"
                                           "Level1=\xA5" "25\xA5" "50\xA5\xA5\xA5Yes\xA5\r\n"
                                           "Level2=5\xA5\xA5" "50\xA5\xA5\xA5Yes\xA5\r\n"
                                           "Level3=5\xA5" "25\xA5\xA5\xA5\xA5Yes\xA5\r\n"
                                           "Level4=5\xA5" "25\xA5" "50\xA5\xA5\xA5\xA5\r\n"
                                           "Level5=\xA5\xA5\xA5\xA5\xA5Yes\xA5\r\n"
                                           "Level6=\xA5\xA5\xA5\xA5\xA5\xA5\r\n");
        // Every blank field stays blank instead of turning into 0, and the same rows come back
        // after a save and a fresh load.
        const QStringList rows = {u"1||25|50|Yes"_s, u"2|5||50|Yes"_s, u"3|5|25||Yes"_s,
                                  u"4|5|25|50|"_s,   u"5||||Yes"_s,     u"6||||"_s};
        load(dataFile(u"gaps.r5t"_s));
        QCOMPARE(levelRows(), rows);

        // Saved under the name Gaps from the file, so no name is asked for.
        setup().btnSaveTournament->click();
        restartProgram();
        load(dataFile(u"Gaps.r5t"_s));
        // The last prompt is the file dialog, so neither the save nor the load raised an error.
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::OpenFile);
        QCOMPARE(levelRows(), rows);
    }

    void edgeValuesLoad()
    {
        QByteArray file =
            "[Tournament]\r\nname=Edges\r\nbuyin=\r\nlevelmin=0\r\npausemin=0\r\nPlayer1=100\r\n[Level]\r\n";
        // Exactly the maximum number of levels, which loads; the nonsense data shows that one more
        // is refused.
        for (int level = 1; level <= SettingRanges::maximumLevels; ++level)
            file += "Level" + QByteArray::number(level) + "=\xA5" "25\xA5\xA5\xA5\xA5No\xA5\r\n";
        writeFile(dataFile(u"edges.r5t"_s), file);
        setup().eBuyIn->setValue(10);
        setup().eLevelMin->setValue(20);
        setup().ePauseMin->setValue(5);

        load(dataFile(u"edges.r5t"_s));
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::OpenFile);
        QCOMPARE(tournamentName(), u"Edges"_s);
        QCOMPARE(setup().eBuyIn->value(), 0);
        QCOMPARE(setup().eLevelMin->value(), 0);
        QCOMPARE(setup().ePauseMin->value(), 0);
        QCOMPARE(setup().percentEdit(1)->value(), 100);
        // The grid rows are the levels plus the header.
        QCOMPARE(setup().sgBlind->gridRowCount(), SettingRanges::maximumLevels + 1);
        QCOMPARE(levelRows().last(), u"1000||25||No"_s);
    }

    void nonsenseIsRefusedAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        // Every file starts with values that would change what is shown.
        const QByteArray start = "[Tournament]\r\nname=Other\r\nbuyin=99\r\nPlayer1=70\r\n";
        const QByteArray levels = "[Level]\r\nLevel1=1\xA5" "2\xA5" "4\xA5\xA5\xA5Yes\xA5\r\n";
        // Every file without a [Tournament] section gets this same reason, whatever else it holds.
        const QString notSettings = u"it has no [Tournament] section, so it is not a tournament settings file"_s;
        QTest::newRow("empty") << QByteArray() << notSettings;
        // Level lines, a NUL byte and a 0xFF byte do not turn a file without the section into a
        // settings file.
        QTest::newRow("junk") << QByteArray("name=Other\r\nbuyin=99\r\n\x00\xFF") + levels << notSettings;
        QTest::newRow("negative minutes")
            << start + "levelmin=-5\r\n" + levels
            << u"the key \"levelmin\" holds \"-5\", which is not a whole number from 0 to 2147483647"_s;
        QTest::newRow("percentage over 100")
            << start + "Player2=101\r\n" + levels
            << u"the key \"Player2\" holds \"101\", which is not a whole number from 0 to 100"_s;
        // The quoted value is cut to 40 letters and an ellipsis, while the count gives the full
        // 300.
        QTest::newRow("name too long") << "[Tournament]\r\nname=" + QByteArray(300, 'n') + "\r\nbuyin=99\r\n"
                                              + levels
                                       << u"the key \"name\" holds \""_s + QString(40, u'n')
                                              + u"…\". The tournament name can hold at most 255 characters; this one "
                                                "has 300. Please shorten it"_s;
        QTest::newRow("blind that is no number")
            << start + levels + "Level2=1\xA5" "abc\xA5" "4\xA5\xA5\xA5No\xA5\r\n"
            << u"the key \"Level2\" holds \"1¥abc¥4¥¥¥No¥\", whose small blind \"abc\" is not a whole number from 0 "
               "to 2147483647"_s;
        QByteArray tooLong = start + levels;
        // Level1 comes from levels, and Level2 to Level1001 are added, so the first key past the
        // limit is named.
        for (int level = 2; level <= SettingRanges::maximumLevels + 1; ++level)
            tooLong += "Level" + QByteArray::number(level) + "=1\xA5\r\n";
        QTest::newRow("1001 levels")
            << tooLong << u"the key \"Level1001\" holds \"1¥\", but a tournament has at most 1000 levels"_s;
    }

    void nonsenseIsRefusedAndChangesNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        writeFile(dataFile(u"nonsense.r5t"_s), file);
        // Every value set here must survive the refused load.
        workspace().tournament.tournamentName = u"Kept"_s;
        setup().ltName->setText(u"Kept"_s);
        setup().eBuyIn->setValue(10);
        setup().ePrice->setValue(5);
        setup().ePlayer->setValue(9);
        setup().eLevelMin->setValue(20);
        setup().ePauseMin->setValue(10);
        setup().percentEdit(1)->setValue(60);
        setup().percentEdit(2)->setValue(40);
        setLevels({{0, 25, 50, false}, {0, 50, 100, true}});

        load(dataFile(u"nonsense.r5t"_s));
        // Only the file dialog and the error were shown.
        QCOMPARE(m_env->prompter.shown.size(), 2);
        QCOMPARE(m_env->prompter.shown[1].kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(m_env->prompter.lastText(), u"The tournament settings file \""_s + dataFile(u"nonsense.r5t"_s)
                                                 + u"\" cannot be read: "_s + reason + u"."_s);
        QCOMPARE(tournamentName(), u"Kept"_s);
        QCOMPARE(setup().ltName->text(), u"Kept"_s);
        QCOMPARE(setup().eBuyIn->value(), 10);
        QCOMPARE(setup().ePrice->value(), 5);
        QCOMPARE(setup().ePlayer->value(), 9);
        QCOMPARE(setup().eLevelMin->value(), 20);
        QCOMPARE(setup().ePauseMin->value(), 10);
        QCOMPARE(setup().percentEdit(1)->value(), 60);
        QCOMPARE(setup().percentEdit(2)->value(), 40);
        QCOMPARE(setup().percentEdit(3)->value(), 0);
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s}));
    }

    void saveReplacesAnOlderFileCompletely()
    {
        // The older file holds the same name, an unknown key and another section.
        writeFile(dataFile(u"Friday.r5t"_s), "[Tournament]\r\nname=Friday\r\nextra=1\r\n[Other]\r\nx=y\r\n");
        workspace().tournament.tournamentName = u"Friday"_s;
        setLevels({{0, 25, 50, false}});
        setup().btnSaveTournament->click();
        // The file holds the same tournament: no question.
        QCOMPARE(m_env->prompter.shown.size(), 1);
        verifySavedMessage(0, dataFile(u"Friday.r5t"_s));
        const QByteArray saved = readBytes(dataFile(u"Friday.r5t"_s));
        // The written file starts over with the tournament section and keeps nothing of the old
        // one.
        QVERIFY(saved.startsWith("[Tournament]\r\nname=Friday\r\nbuyin=0\r\n"));
        QVERIFY(!saved.contains("extra"));
        QVERIFY(!saved.contains("[Other]"));
        // A level with ante 0 is written as 0, and the unset pause as No.
        QVERIFY(saved.endsWith("[Level]\r\nLevel1=0\xA5"
                               "25\xA5"
                               "50\xA5\xA5\xA5No\xA5\r\n"));
    }

    void failedSaveKeepsTheOldFileAndNamesIt()
    {
        const QByteArray old = "[Tournament]\r\nname=Friday\r\nbuyin=7\r\n";
        writeFile(dataFile(u"Friday.r5t"_s), old);
        workspace().tournament.tournamentName = u"Friday"_s;
        {
            // Writes beyond a few bytes fail, for root too.
            const FileSizeLimit limit(64);
            setup().btnSaveTournament->click();
        }
        // The old file is unchanged, and nothing else matching r5t is left beside it.
        QCOMPARE(readBytes(dataFile(u"Friday.r5t"_s)), old);
        QCOMPARE(settingsFiles(), QStringList({u"Friday.r5t"_s}));
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(m_env->prompter.shown[0].kind, ScriptedPrompter::Kind::Error);
        QVERIFY2(m_env->prompter.lastText().startsWith(u"The tournament could not be saved to the file \""_s
                                                       + dataFile(u"Friday.r5t"_s) + u"\": "_s),
                 qPrintable(m_env->prompter.lastText()));
    }

    void saveWithoutAnAnswerWritesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks only") << u"   "_s;
        // Control characters count as blank, like spaces and tabs.
        QTest::newRow("blanks and control characters") << u" \t \u0001"_s;
    }

    void saveWithoutAnAnswerWritesNothing()
    {
        QFETCH(QString, answer);
        answer.isNull() ? m_env->prompter.answerCancel() : m_env->prompter.answerText(answer);
        setup().btnSaveTournament->click();
        QCOMPARE(m_env->prompter.texts(),
                 QStringList({u"Name your new Tournament"_s, u"You have to name your Tournament"_s}));
        QCOMPARE(m_env->prompter.shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(tournamentName(), QString());
        QCOMPARE(setup().ltName->text(), QString());
        // No file at all is written, not even an empty one.
        QVERIFY(settingsFiles().isEmpty());
    }

    void namesThatLookLikePathsStayInTheDataFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("slash") << u"Friday/Saturday"_s << u"Friday_Saturday.r5t"_s;
        // Slashes and leading dots each become an underscore, so the file stays in the data folder
        // and is not hidden.
        QTest::newRow("parent folder") << u"../escape"_s << u"___escape.r5t"_s;
        QTest::newRow("dot dot") << u".."_s << u"__.r5t"_s;
        QTest::newRow("hidden") << u".hidden"_s << u"_hidden.r5t"_s;
        QTest::newRow("absolute path") << u"/tmp/x"_s << u"_tmp_x.r5t"_s;
        // Blanks are kept in the file name as they are in the tournament name.
        QTest::newRow("blanks around") << u"  Friday "_s << u"  Friday .r5t"_s;
        // The part before .r5t is cut to 244 bytes: 122 é letters at two bytes each here, or 244 x
        // letters in the next test.
        QTest::newRow("longest name, two bytes a letter") << QString(255, u'é') << QString(122, u'é') + u".r5t"_s;
    }

    void namesThatLookLikePathsStayInTheDataFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        m_env->prompter.answerText(name);
        setup().btnSaveTournament->click();
        QCOMPARE(settingsFiles(), QStringList({fileName}));
        verifySavedMessage(1, dataFile(fileName));
        // Nothing matching r5t lands in the program folder itself, the parent of Data.
        QCOMPARE(QDir(m_env->folder.path()).entryList({u"*r5t*"_s}, QDir::AllEntries | QDir::Hidden), QStringList());
        restartProgram();
        load(dataFile(fileName));
        // The full name comes back from inside the file, not from the shortened file name.
        QCOMPARE(tournamentName(), name);
    }

    void nameFromAFileTooLongForAFileName()
    {
        const QString name = QString(255, u'x');
        // 255 letters is the longest name the settings accept, read here from a file.
        writeFile(dataFile(u"long.r5t"_s), "[Tournament]\r\nname=" + name.toLatin1() + "\r\nbuyin=10\r\n");
        load(dataFile(u"long.r5t"_s));
        setup().btnSaveTournament->click();
        // 244 letters before the extension, so 248 in all.
        const QString fileName = QString(244, u'x') + u".r5t"_s;
        QCOMPARE(m_env->prompter.shown.size(), 2);
        verifySavedMessage(1, dataFile(fileName));

        // Saved again under the same file name, without a question.
        setup().eBuyIn->setValue(20);
        setup().btnSaveTournament->click();
        QCOMPARE(m_env->prompter.shown.size(), 3);
        verifySavedMessage(2, dataFile(fileName));

        restartProgram();
        load(dataFile(fileName));
        QCOMPARE(tournamentName(), name);
        // The second save replaced the first under the shortened name.
        QCOMPARE(setup().eBuyIn->value(), 20);
    }

    void namesTheFileCannotHoldAreAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("spade") << u"Night ♠"_s
                               << u"The tournament name cannot hold the character \"♠\": only Western European "
                                  "(Windows-1252) characters can be stored. Please replace it."_s;
        QTest::newRow("256 letters") << QString(256, u'x')
                                     << u"The tournament name can hold at most 255 characters; this one has 256. "
                                        "Please shorten it."_s;
    }

    void namesTheFileCannotHoldAreAskedAgain()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        m_env->prompter.answerText(typed);
        m_env->prompter.answerText(u"Night"_s);
        setup().btnSaveTournament->click();
        const auto &shown = m_env->prompter.shown;
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[2].caption, u"Save Tournament"_s);
        QCOMPARE(shown[2].defaultText, typed);
        verifySavedMessage(3, dataFile(u"Night.r5t"_s));
        QCOMPARE(tournamentName(), u"Night"_s);
        QCOMPARE(settingsFiles(), QStringList({u"Night.r5t"_s}));
    }

    void fileOfAnotherTournamentIsReplacedOnlyWhenAllowed_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("fileHolds");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("Yes replaces it") << u"yes"_s << u"a/b"_s << u"a/b"_s << QStringList({u"a_b.r5t"_s});
        QTest::newRow("No keeps it") << u"no"_s << u"a_b"_s << u"a/b"_s << QStringList({u"a_b.r5t"_s});
        QTest::newRow("No, then another name") << u"no, a-b"_s << u"a_b"_s << u"a-b"_s
                                               << QStringList({u"a-b.r5t"_s, u"a_b.r5t"_s});
    }

    // "a/b" and "a_b" make the same file name.
    void fileOfAnotherTournamentIsReplacedOnlyWhenAllowed()
    {
        QFETCH(QString, answers);
        QFETCH(QString, fileHolds);
        QFETCH(QString, nameAfter);
        QFETCH(QStringList, files);
        workspace().tournament.tournamentName = u"a_b"_s;
        // Writes a_b.r5t holding the tournament a_b; the restart and clear give the second save a
        // fresh record.
        setup().btnSaveTournament->click();
        restartProgram();
        m_env->prompter.clear();

        // a/b maps to the same file name, a_b.r5t, so this save finds another tournament in that
        // file.
        workspace().tournament.tournamentName = u"a/b"_s;
        setup().ltName->setText(u"a/b"_s);
        setup().eBuyIn->setValue(30);
        if (answers == u"yes"_s) {
            m_env->prompter.answerYes();
        } else {
            m_env->prompter.answerNo();
            // After No, another name is asked for: a cancel keeps everything, while a-b saves to a
            // new file.
            answers == u"no"_s ? m_env->prompter.answerCancel() : m_env->prompter.answerText(u"a-b"_s);
        }
        setup().btnSaveTournament->click();

        const auto &shown = m_env->prompter.shown;
        QCOMPARE(shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(shown[0].text, u"The file \""_s + dataFile(u"a_b.r5t"_s)
                                    + u"\" holds the tournament \"a_b\". Replace it with the tournament \"a/b\"?"_s);
        // The confirmation defaults to No.
        QCOMPARE(shown[0].defaultText, u"No"_s);
        if (answers != u"yes"_s) {
            QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Input);
            QCOMPARE(shown[1].caption, u"Save Tournament"_s);
            QCOMPARE(shown[1].text, u"Give your Tournament another name"_s);
            QCOMPARE(shown[1].defaultText, u"a/b"_s);
        }
        if (answers == u"no"_s)
            QCOMPARE(shown.size(), 2);
        else
            verifySavedMessage(shown.size() - 1, dataFile(SettingsFile::fileNameFor(nameAfter)));
        QCOMPARE(settingsFiles(), files);
        QCOMPARE(tournamentName(), nameAfter);
        QCOMPARE(setup().ltName->text(), nameAfter);

        QString error;
        // Read straight from disk: the file holds a/b with buy-in 30 only if Yes replaced it;
        // otherwise a_b with buy-in 0 remains.
        const std::optional<TournamentSettings> inFile = SettingsFile::load(dataFile(u"a_b.r5t"_s), error);
        QVERIFY(inFile);
        QCOMPARE(inFile->name, fileHolds);
        QCOMPARE(inFile->buyIn, fileHolds == u"a/b"_s ? 30 : 0);
    }

    void nameTakenByAFolderLetsTheDirectorGiveAnother()
    {
        // A folder takes the file name, so the write fails with an error and another name is asked
        // for.
        QDir(dataFolder()).mkdir(u"Friday.r5t"_s);
        workspace().tournament.tournamentName = u"Friday"_s;
        m_env->prompter.answerText(u"Friday 2"_s);
        setup().btnSaveTournament->click();
        const auto &shown = m_env->prompter.shown;
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].kind, ScriptedPrompter::Kind::Error);
        QVERIFY2(shown[0].text.startsWith(u"The tournament could not be saved to the file \""_s
                                          + dataFile(u"Friday.r5t"_s) + u"\": "_s),
                 qPrintable(shown[0].text));
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[1].text, u"Give your Tournament another name"_s);
        QCOMPARE(shown[1].defaultText, u"Friday"_s);
        verifySavedMessage(2, dataFile(u"Friday 2.r5t"_s));
        QCOMPARE(tournamentName(), u"Friday 2"_s);
        QCOMPARE(setup().ltName->text(), u"Friday 2"_s);
        // The folder is left in place.
        QVERIFY(QFileInfo(dataFile(u"Friday.r5t"_s)).isDir());
    }

    void emptyStructureIsSavedWithoutLevelsAndLoadingKeepsTheGrid()
    {
        workspace().tournament.tournamentName = u"Empty"_s;
        setup().btnSaveTournament->click();
        // With no level in the grid, the file gets no [Level] section.
        QVERIFY(!readBytes(dataFile(u"Empty.r5t"_s)).contains("[Level]"));

        setLevels({{0, 25, 50, false}, {0, 50, 100, true}});
        // A file without levels leaves the grid's levels as they were.
        load(dataFile(u"Empty.r5t"_s));
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s, u"2|0|50|100|Yes"_s}));
    }

    void loadingThreeLevelsOverTenLeavesThree()
    {
        QList<LevelValues> ten;
        for (int level = 1; level <= 10; ++level)
            ten << LevelValues{0, level * 10, level * 20, false};
        setLevels(ten);
        load(fixturePath());
        // Three fixture levels plus the header: the seven extra rows are removed, not kept.
        QCOMPARE(setup().sgBlind->gridRowCount(), 4);
    }

    void openDialogAndCancelling()
    {
        load(fixturePath());
        // The file dialog gets this filter, default extension and start folder; the data folder is
        // Data below the program folder.
        QCOMPARE(m_env->prompter.lastFilter, u"r5VedevEdudu Tournament Settings *.r5t|*.r5t"_s);
        QCOMPARE(m_env->prompter.lastDefaultExtension, u"r5t"_s);
        QCOMPARE(m_env->prompter.lastInitialFolder, m_env->folder.path() + u"/Data"_s);
        // The first dialog opens with no file name.
        QCOMPARE(m_env->prompter.lastFileName, QString());

        setup().eBuyIn->setValue(77);
        m_env->prompter.answerCancel();
        setup().btnLoadTournament->click();
        // The second dialog opens on the last file loaded, and cancelling it changes nothing.
        QCOMPARE(m_env->prompter.lastFileName, fixturePath());
        QCOMPARE(setup().eBuyIn->value(), 77);
        QCOMPARE(tournamentName(), u"Café Friday"_s);
        QCOMPARE(setup().sgBlind->gridRowCount(), 4);
    }

    void unreadableFileChangesNothing_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << u"folder.r5t"_s << u"it is a folder"_s;
        // The reason for a missing file is the system's own error text.
        QTest::newRow("a missing file") << u"missing.r5t"_s << u"No such file or directory"_s;
        QTest::newRow("a huge file") << u"huge.r5t"_s << u"it is too large for a tournament settings file"_s;
    }

    void unreadableFileChangesNothing()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, reason);
        // All three entries are created in each run; only the data row decides which one is
        // loaded.
        QDir(dataFolder()).mkdir(u"folder.r5t"_s);
        QFile huge(dataFile(u"huge.r5t"_s));
        // A 64 MiB file made by resize, without writing data, larger than a load accepts.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(64 * 1024 * 1024));
        huge.close();
        workspace().tournament.tournamentName = u"Kept"_s;
        setup().eBuyIn->setValue(10);
        setLevels({{0, 25, 50, false}});

        load(dataFile(fileName));
        QCOMPARE(m_env->prompter.shown.last().kind, ScriptedPrompter::Kind::Error);
        QCOMPARE(m_env->prompter.lastText(),
                 u"The tournament settings file \""_s + dataFile(fileName) + u"\" cannot be read: "_s + reason + u"."_s);
        QCOMPARE(tournamentName(), u"Kept"_s);
        QCOMPARE(setup().eBuyIn->value(), 10);
        QCOMPARE(levelRows(), QStringList({u"1|0|25|50|No"_s}));
    }

private:
    // The message after a save, at that place among the prompts shown.
    void verifySavedMessage(qsizetype index, const QString &path)
    {
        // Checked first, so an index past the record fails the test instead of reading outside the
        // list.
        QVERIFY(index < m_env->prompter.shown.size());
        QCOMPARE(m_env->prompter.shown[index].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(m_env->prompter.shown[index].text, u"The tournament was saved to the file \""_s + path + u"\"."_s);
    }

    // Lowers the largest file this process may write, until it goes out of scope.
    class FileSizeLimit
    {
    public:
        // Saves the current limit and the SIGXFSZ handler, then ignores the signal so an oversized
        // write fails with an error instead of ending the process; only the soft limit is lowered.
        explicit FileSizeLimit(rlim_t bytes)
        {
            getrlimit(RLIMIT_FSIZE, &m_saved);
            m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit lowered = m_saved;
            lowered.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &lowered);
        }
        ~FileSizeLimit()
        {
            // Restores the limit before the handler, the reverse of the constructor, so no write
            // can raise the signal once it is handled again.
            setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_previousHandler);
        }

    private:
        rlimit m_saved{};
        void (*m_previousHandler)(int) = nullptr;
    };

    void restartProgram()
    {
        // The old windows are destroyed before the new ones are made, so the two never exist side
        // by side.
        m_windows.reset();
        m_windows = std::make_unique<ProgramWindows>(m_env->services);
    }

    SetupTab &setup() { return *m_windows->frmMainr5VedevEdudu->tabSetup; }
    Workspace &workspace() { return m_windows->frmMainr5VedevEdudu->workspace(); }
    QString tournamentName() { return workspace().tournament.tournamentName; }
    QString dataFolder() const { return m_env->programFolder.dataFolder(); }
    // The data folder path ends in a separator, so the name is appended directly.
    QString dataFile(const QString &name) const { return dataFolder() + name; }
    // Settings files and what saving them may leave behind, in the data folder.
    QStringList settingsFiles() const
    {
        // The pattern also catches names with r5t inside them, and hidden files.
        return QDir(dataFolder()).entryList({u"*r5t*"_s}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QString fixturePath() { return QFINDTESTDATA("CafeFriday.r5t"); }

    void load(const QString &path)
    {
        // The file dialog's answer is queued before the click.
        m_env->prompter.answerFile(path);
        setup().btnLoadTournament->click();
    }

    void setLevels(const QList<LevelValues> &levels)
    {
        BlindStructure structure(*setup().sgBlind);
        // Sets the row count first, header included, then writes each level into its row.
        setup().sgBlind->setGridRowCount(static_cast<int>(levels.size()) + 1);
        for (int row = 1; row <= levels.size(); ++row)
            structure.writeLevel(row, levels[row - 1]);
    }

    // Every row below the header as "Level|Ante|Small Blind|Big Blind|Pause after".
    QStringList levelRows()
    {
        QStringList rows;
        const StringGrid &grid = *setup().sgBlind;
        // Row 0 is the header and is skipped.
        for (int row = 1; row < grid.gridRowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < grid.columnCount(); ++column)
                cells << grid.cell(column, row);
            rows << cells.join(u'|');
        }
        return rows;
    }

    // The tournament of the fixture file, named so that the file name needs the code page.
    void setFixtureTournament()
    {
        // Must match the fixture file exactly, since the saved bytes are compared with it.
        workspace().tournament.tournamentName = u"Café Friday"_s;
        setup().eBuyIn->setValue(10);
        setup().ePrice->setValue(-5);
        setup().ePlayer->setValue(9);
        setup().eLevelMin->setValue(20);
        setup().ePauseMin->setValue(10);
        setup().percentEdit(1)->setValue(50);
        setup().percentEdit(2)->setValue(30);
        setup().percentEdit(3)->setValue(20);
        setLevels({{0, 25, 50, false}, {5, 50, 100, true}, {10, 100, 200, false}});
    }

    static QByteArray readBytes(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so the comparison fails rather than the
        // helper.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        // A failed QVERIFY here returns only from this helper; the calling test goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
};

QTEST_MAIN(TestTournamentFile)
#include "tst_TournamentFile.moc"
