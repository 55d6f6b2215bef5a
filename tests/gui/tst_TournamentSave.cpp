/*
 * Drives saving a tournament through a TournamentFileFixture, whose ScriptedPrompter answers
 * questions in the order the test queues the answers and records every message shown. Each test
 * sets the tournament's name or loads a file, queues answers, calls save, and then checks three
 * things: the recorded prompts by index, the files in the data folder and the bytes written. The
 * cases cover replacing a file and a write that fails under a lowered file-size limit. They also
 * cover cancelled or blank names, names mapped to safe file names, names too long or with
 * characters the file cannot store, a file already holding another tournament, and a folder in the
 * way.
 */
#include "TournamentFileFixture.h"

#include "core/structure/SettingsFile.h"

#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

// Saving the tournament under its name in the data folder: naming it, replacing files, failing safely.
class TestTournamentSave : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before every test function and every data row, so each run starts from a
    // fresh fixture.
    void init() { m_fixture.emplace(); }
    void cleanup()
    {
        // The problems are read first and the fixture is reset before the check, because a failing
        // QVERIFY2 returns at once and would otherwise leave the fixture alive into the next test.
        const QString problems = m_fixture->promptProblems();
        m_fixture.reset();
        QVERIFY2(problems.isEmpty(), qPrintable(problems));
    }

    void saveReplacesAnOlderFileCompletely()
    {
        // The old file holds an extra key and a whole second section, and after the save neither
        // may survive, which shows the file is rewritten rather than merged.
        f().writeFile(f().dataFile(u"Friday.r5t"_s), "[Tournament]\r\nname=Friday\r\nextra=1\r\n[Other]\r\nx=y\r\n");
        settings().setName(u"Friday"_s);
        f().setLevels({{0, 25, 50, false}});
        f().save();
        // The file holds the same tournament: no question.
        QCOMPARE(prompter().shown.size(), 1);
        // The one message, at index 0, must be the saved notice naming this path.
        f().verifySavedMessage(0, f().dataFile(u"Friday.r5t"_s));
        const QByteArray saved = f().readBytes(f().dataFile(u"Friday.r5t"_s));
        // Keys are written in a fixed order with CRLF line ends, name first and buy-in next, so
        // the prefix can be compared byte for byte.
        QVERIFY(saved.startsWith("[Tournament]\r\nname=Friday\r\nbuyin=0\r\n"));
        QVERIFY(!saved.contains("extra"));
        QVERIFY(!saved.contains("[Other]"));
        // The single level ends the file: its values 0, 25 and 50 and the false flag written as
        // No, with the byte 0xA5 between the fields as the expected string shows.
        QVERIFY(saved.endsWith("[Level]\r\nLevel1=0\xA5"
                               "25\xA5"
                               "50\xA5\xA5\xA5No\xA5\r\n"));
    }

    void failedSaveKeepsTheOldFileAndNamesIt()
    {
        // The old content has buy-in 7 while the new save would write the default, so any partial
        // or new write would show up as a difference.
        const QByteArray old = "[Tournament]\r\nname=Friday\r\nbuyin=7\r\n";
        f().writeFile(f().dataFile(u"Friday.r5t"_s), old);
        settings().setName(u"Friday"_s);
        {
            // Writes beyond a few bytes fail, for root too.
            const FileSizeLimit limit(64);
            // The save runs inside the block so the destructor lifts the limit before the checks
            // read files back.
            f().save();
        }
        // The old bytes are intact, so the failed write did not truncate the existing file.
        QCOMPARE(f().readBytes(f().dataFile(u"Friday.r5t"_s)), old);
        // No other file is left behind in the data folder after the failure.
        QCOMPARE(f().settingsFiles(), QStringList({u"Friday.r5t"_s}));
        QCOMPARE(prompter().shown.size(), 1);
        QCOMPARE(prompter().shown[0].kind, ScriptedPrompter::Kind::Error);
        // The error text ends with a reason that varies, so only its start is compared, and the
        // full text is printed on failure.
        QVERIFY2(prompter().lastText().startsWith(u"The tournament could not be saved to the file \""_s
                                                  + f().dataFile(u"Friday.r5t"_s) + u"\": "_s),
                 qPrintable(prompter().lastText()));
    }

    // A null QString marks the row where the question is cancelled; the other rows type text made
    // only of blanks or control characters.
    void saveWithoutAnAnswerWritesNothing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("cancelled") << QString();
        QTest::newRow("blanks only") << u"   "_s;
        QTest::newRow("blanks and control characters") << u" \t \u0001"_s;
    }

    void saveWithoutAnAnswerWritesNothing()
    {
        QFETCH(QString, answer);
        answer.isNull() ? prompter().answerCancel() : prompter().answerText(answer);
        f().save();
        // Every row ends the same way: the naming question, then one notice, with no second chance
        // to answer.
        QCOMPARE(prompter().texts(),
                 QStringList({u"Name your new Tournament"_s, u"You have to name your Tournament"_s}));
        QCOMPARE(prompter().shown[1].kind, ScriptedPrompter::Kind::Information);
        // The name stays empty and nothing is written.
        QCOMPARE(settings().name(), QString());
        QVERIFY(f().settingsFiles().isEmpty());
    }

    // Expected mappings: slashes and dots at the start become '_', and blanks are kept. In the
    // last row 255 two-byte 'é' shrink to 122 letters, which is 244 bytes plus the 4 of ".r5t" for
    // 248 in all, the same byte length the 'x' test reaches with 244 letters.
    void namesThatLookLikePathsStayInTheDataFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("slash") << u"Friday/Saturday"_s << u"Friday_Saturday.r5t"_s;
        QTest::newRow("parent folder") << u"../escape"_s << u"___escape.r5t"_s;
        QTest::newRow("dot dot") << u".."_s << u"__.r5t"_s;
        QTest::newRow("hidden") << u".hidden"_s << u"_hidden.r5t"_s;
        QTest::newRow("absolute path") << u"/tmp/x"_s << u"_tmp_x.r5t"_s;
        QTest::newRow("blanks around") << u"  Friday "_s << u"  Friday .r5t"_s;
        QTest::newRow("longest name, two bytes a letter") << QString(255, u'é') << QString(122, u'é') + u".r5t"_s;
    }

    void namesThatLookLikePathsStayInTheDataFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        prompter().answerText(name);
        f().save();
        // Exactly one file is written in the data folder, under the mapped name.
        QCOMPARE(f().settingsFiles(), QStringList({fileName}));
        f().verifySavedMessage(1, f().dataFile(fileName));
        // Nothing named like a tournament file, hidden or not, appears in the fixture folder
        // itself, so no name escaped the data folder upward.
        QCOMPARE(QDir(f().folder.path()).entryList({u"*r5t*"_s}, QDir::AllEntries | QDir::Hidden), QStringList());
        // savePath must agree with where save actually wrote.
        QCOMPARE(f().file().savePath(name), f().dataFile(fileName));
        // After a restart the file is loaded back, and since the name comes from inside the file
        // rather than from the mapped file name, the original name returns.
        f().restart();
        f().load(f().dataFile(fileName));
        QCOMPARE(settings().name(), name);
    }

    void nameFromAFileTooLongForAFileName()
    {
        // 255 letters is the most a name may hold, but as a file name it is cut to 244 letters,
        // 248 bytes with the extension.
        const QString name = QString(255, u'x');
        f().writeFile(f().dataFile(u"long.r5t"_s), "[Tournament]\r\nname=" + name.toLatin1() + "\r\nbuyin=10\r\n");
        f().load(f().dataFile(u"long.r5t"_s));
        f().save();
        const QString fileName = QString(244, u'x') + u".r5t"_s;
        // The saved notice is the second message shown, naming the shortened file.
        QCOMPARE(prompter().shown.size(), 2);
        f().verifySavedMessage(1, f().dataFile(fileName));

        // Saved again under the same file name, without a question.
        settings().setBuyIn(20);
        f().save();
        // The second save adds exactly one message, the saved notice at index 2.
        QCOMPARE(prompter().shown.size(), 3);
        f().verifySavedMessage(2, f().dataFile(fileName));

        f().restart();
        f().load(f().dataFile(fileName));
        QCOMPARE(settings().name(), name);
        // The reload shows the second save wrote the full name and the new buy-in to the shortened
        // file.
        QCOMPARE(settings().buyIn(), 20);
    }

    void namesTheFileCannotHoldAreAskedAgain_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row gives a name that save must refuse and the notice that explains why.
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
        prompter().answerText(typed);
        // The second queued answer is used when the question is asked again.
        prompter().answerText(u"Night"_s);
        f().save();
        const auto &shown = prompter().shown;
        // Four messages: the naming question, the refusal, the question again with the refused
        // text prefilled, and the saved notice.
        QCOMPARE(shown.size(), 4);
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Information);
        QCOMPARE(shown[1].text, message);
        QCOMPARE(shown[2].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[2].caption, u"Save Tournament"_s);
        QCOMPARE(shown[2].defaultText, typed);
        f().verifySavedMessage(3, f().dataFile(u"Night.r5t"_s));
        QCOMPARE(settings().name(), u"Night"_s);
        QCOMPARE(f().settingsFiles(), QStringList({u"Night.r5t"_s}));
    }

    void fileOfAnotherTournamentIsReplacedOnlyWhenAllowed_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QString>("fileHolds");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<QStringList>("files");
        // Columns: the queued answers, the name left in a_b.r5t, the tournament's name after the
        // save, and the data folder's files.
        QTest::newRow("Yes replaces it") << u"yes"_s << u"a/b"_s << u"a/b"_s << QStringList({u"a_b.r5t"_s});
        QTest::newRow("No keeps it") << u"no"_s << u"a_b"_s << u"a/b"_s << QStringList({u"a_b.r5t"_s});
        QTest::newRow("No, then another name")
            << u"no, a-b"_s << u"a_b"_s << u"a-b"_s << QStringList({u"a-b.r5t"_s, u"a_b.r5t"_s});
    }

    // "a/b" and "a_b" make the same file name.
    void fileOfAnotherTournamentIsReplacedOnlyWhenAllowed()
    {
        QFETCH(QString, answers);
        QFETCH(QString, fileHolds);
        QFETCH(QString, nameAfter);
        QFETCH(QStringList, files);
        // The first save creates a_b.r5t holding a tournament named a_b with buy-in 0.
        settings().setName(u"a_b"_s);
        f().save();
        // Restarting and clearing the prompter give the second save new state and an empty record,
        // so its messages count from index 0.
        f().restart();
        prompter().clear();

        settings().setName(u"a/b"_s);
        settings().setBuyIn(30);
        // "yes" answers the confirmation; otherwise No is followed by a cancel or by the new name
        // a-b for the renaming question.
        if (answers == u"yes"_s) {
            prompter().answerYes();
        } else {
            prompter().answerNo();
            answers == u"no"_s ? prompter().answerCancel() : prompter().answerText(u"a-b"_s);
        }
        f().save();

        const auto &shown = prompter().shown;
        QCOMPARE(shown[0].kind, ScriptedPrompter::Kind::Confirmation);
        QCOMPARE(shown[0].text, u"The file \""_s + f().dataFile(u"a_b.r5t"_s)
                                    + u"\" holds the tournament \"a_b\". Replace it with the tournament \"a/b\"?"_s);
        // No, the choice that keeps the file, is the default.
        QCOMPARE(shown[0].defaultText, u"No"_s);
        if (answers != u"yes"_s) {
            QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Input);
            QCOMPARE(shown[1].caption, u"Save Tournament"_s);
            QCOMPARE(shown[1].text, u"Give your Tournament another name"_s);
            QCOMPARE(shown[1].defaultText, u"a/b"_s);
        }
        // Cancelling after No ends the save with no notice; otherwise the last message is the
        // saved notice for the file the final name maps to.
        if (answers == u"no"_s)
            QCOMPARE(shown.size(), 2);
        else
            f().verifySavedMessage(shown.size() - 1, f().dataFile(SettingsFile::fileNameFor(nameAfter)));
        QCOMPARE(f().settingsFiles(), files);
        QCOMPARE(settings().name(), nameAfter);

        QString error;
        // The file is read directly to see which tournament it holds: with Yes the buy-in of 30
        // was written, otherwise the first save's 0 remains.
        const std::optional<SettingsFileContents> inFile = SettingsFile::load(f().dataFile(u"a_b.r5t"_s), error);
        QVERIFY(inFile);
        QCOMPARE(inFile->settings.name, fileHolds);
        QCOMPARE(inFile->settings.buyIn, fileHolds == u"a/b"_s ? 30 : 0);
    }

    void nameTakenByAFolderLetsTheDirectorGiveAnother()
    {
        // A folder with the file's name makes the write fail, so the save reports an error.
        QDir(f().dataFolder()).mkdir(u"Friday.r5t"_s);
        settings().setName(u"Friday"_s);
        prompter().answerText(u"Friday 2"_s);
        f().save();
        const auto &shown = prompter().shown;
        // Three messages: the error, a question for another name prefilled with Friday, and the
        // saved notice.
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].kind, ScriptedPrompter::Kind::Error);
        QVERIFY2(shown[0].text.startsWith(u"The tournament could not be saved to the file \""_s
                                          + f().dataFile(u"Friday.r5t"_s) + u"\": "_s),
                 qPrintable(shown[0].text));
        QCOMPARE(shown[1].kind, ScriptedPrompter::Kind::Input);
        QCOMPARE(shown[1].text, u"Give your Tournament another name"_s);
        QCOMPARE(shown[1].defaultText, u"Friday"_s);
        f().verifySavedMessage(2, f().dataFile(u"Friday 2.r5t"_s));
        QCOMPARE(settings().name(), u"Friday 2"_s);
        // The folder is left in place.
        QVERIFY(QFileInfo(f().dataFile(u"Friday.r5t"_s)).isDir());
    }

private:
    // Lowers the largest file this process may write, until it goes out of scope.
    class FileSizeLimit
    {
    public:
        // Only the soft limit rlim_cur is lowered and the hard limit is kept, so the destructor
        // can raise it back without privileges.
        explicit FileSizeLimit(rlim_t bytes)
        {
            getrlimit(RLIMIT_FSIZE, &m_saved);
            // SIGXFSZ is ignored so a write over the limit fails with an error instead of ending
            // the process; the previous handler is kept for the destructor.
            m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit lowered = m_saved;
            lowered.rlim_cur = bytes;
            setrlimit(RLIMIT_FSIZE, &lowered);
        }
        ~FileSizeLimit()
        {
            // The limit is restored before the handler, so no write can exceed it once SIGXFSZ
            // regains its old handling.
            setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_previousHandler);
        }

    private:
        rlimit m_saved{};
        void (*m_previousHandler)(int) = nullptr;
    };

    TournamentFileFixture &f() { return *m_fixture; }
    ScriptedPrompter &prompter() { return m_fixture->prompter; }
    TournamentSettings &settings() { return m_fixture->settings(); }

    // Optional so that init can build a fixture and cleanup destroy it for each test; f(),
    // prompter() and settings() assume it is set.
    std::optional<TournamentFileFixture> m_fixture;
};

// The save tests use a guiless application, with no widgets.
QTEST_GUILESS_MAIN(TestTournamentSave)
#include "tst_TournamentSave.moc"
