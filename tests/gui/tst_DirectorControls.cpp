/*
 * Drives the main window through ProgramTestCase. It clicks named buttons after queuing the
 * prompter's answers, then checks the question text, that its default is No, and what the
 * tournament clock or the window does after each answer. The answer is queued before the click
 * because the question is asked and answered during the click. The chip tests type into each
 * Setup-tab line edit and read the value back from the tournament settings. They also check that
 * each field's label carries the expected caption and is its buddy.
 */
#include "core/Tournament.h"
#include "support/ProgramTestCase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Questions before a slip costs the tournament being played, and the chip fields of the Setup tab.
class DirectorControlsTest : public ProgramTestCase
{
    Q_OBJECT

private:
    // Clicks btnStart, which starts the tournament clock in the tests below.
    void start() { widget<QPushButton>(QStringLiteral("btnStart"))->click(); }

private slots:
    void endAsksFirst()
    {
        // The first No leaves the clock running; the following Yes ends the tournament.
        start();
        m_env->prompter.answerNo();
        widget<QPushButton>(QStringLiteral("btnEnd"))->click();
        QCOMPARE(m_env->prompter.lastText(), QStringLiteral("End the tournament now?"));
        QCOMPARE(m_env->prompter.shown.last().defaultText, QStringLiteral("No"));
        QVERIFY(tournament().clock().isRunning());
        m_env->prompter.answerYes();
        widget<QPushButton>(QStringLiteral("btnEnd"))->click();
        QVERIFY(!tournament().clock().isRunning());
    }

    void startWhilePausedAsks_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<qint32>("level");
        QTest::newRow("no keeps the tournament") << false << 2;
        QTest::newRow("yes restarts at level 1") << true << 1;
    }

    void startWhilePausedAsks()
    {
        QFETCH(bool, yes);
        QFETCH(qint32, level);
        // Two levels give nextLevel somewhere to go, so level 2 is the state that No must keep.
        tournament().structure().setLevels({Level{std::nullopt, 25, 50, false}, Level{std::nullopt, 50, 100, false}});
        start();
        // A first start asks nothing; only starting again while a tournament is paused asks.
        QCOMPARE(m_env->prompter.shown.size(), 0);
        tournament().clock().nextLevel();
        widget<QPushButton>(QStringLiteral("btnPause"))->click();
        auto *startButton = widget<QPushButton>(QStringLiteral("btnStart"));
        // Start is enabled again while the tournament is paused.
        QVERIFY(startButton->isEnabled());
        yes ? m_env->prompter.answerYes() : m_env->prompter.answerNo();
        startButton->click();
        QCOMPARE(m_env->prompter.lastText(), QStringLiteral("A tournament is running. Start it again at level 1?"));
        QCOMPARE(m_env->prompter.shown.last().defaultText, QStringLiteral("No"));
        // No keeps level 2, while Yes restarts the tournament at level 1.
        QCOMPARE(tournament().clock().currentLevel(), level);
    }

    void closingDuringATournamentAsks()
    {
        mainWindow().show();
        start();
        m_env->prompter.answerNo();
        // Answering No makes close() return false, and the window stays visible.
        QVERIFY(!mainWindow().close());
        QCOMPARE(m_env->prompter.lastText(), QStringLiteral("A tournament is running. Close r5VedevEdudu anyway?"));
        QCOMPARE(m_env->prompter.shown.last().defaultText, QStringLiteral("No"));
        QVERIFY(mainWindow().isVisible());
        m_env->prompter.answerYes();
        QVERIFY(mainWindow().close());
    }

    void closingWithoutATournamentOrOnEndingAsksNothing_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("no tournament") << false;
        QTest::newRow("the program is ending") << true;
    }

    void closingWithoutATournamentOrOnEndingAsksNothing()
    {
        QFETCH(bool, running);
        mainWindow().show();
        if (running) {
            start();
            // Called by name through the meta-object, so closeWithoutQuestion must be a slot or
            // invokable. After it runs, close succeeds without a question even though the
            // tournament is running.
            QMetaObject::invokeMethod(&mainWindow(), "closeWithoutQuestion");
        }
        QVERIFY(mainWindow().close());
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

    void chipFieldsOnTheSetupTab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Each row pairs a line edit's object name with the caption of its label.
        QTest::newRow("starting") << "eStartingChips"
                                  << "Starting Chips";
        QTest::newRow("re-buy") << "eRebuyChips"
                                << "Re-Buy Chips";
        QTest::newRow("add-on") << "eAddOnChips"
                                << "Add-On Chips";
    }

    void chipFieldsOnTheSetupTab()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        mainWindow().show();
        auto *box = widget<QLineEdit>(name);
        // The label is found by the field name plus "Label"; being the buddy is what lets the
        // label's Alt key focus the box.
        auto *title = widget<QLabel>(name + QStringLiteral("Label"));
        QCOMPARE(title->text(), caption);
        QCOMPARE(title->buddy(), box);
        // The box is cleared, then typed into key by key, so the stored value must come from the
        // edit reacting to typing.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("12500"));
        const TournamentSettings &settings = tournament().settings();
        // Picks the setting that belongs to the field under test.
        const qint32 stored = name == QLatin1String("eStartingChips") ? settings.startingChips()
                              : name == QLatin1String("eRebuyChips")  ? settings.rebuyChips()
                                                                      : settings.addOnChips();
        QCOMPARE(stored, 12500);
    }
};

QTEST_MAIN(DirectorControlsTest)
#include "tst_DirectorControls.moc"
