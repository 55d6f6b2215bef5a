/*
 * Drives the clock's actions through the running program. init restarts it with three levels
 * before each test. run() commands TournamentClock directly, moving the environment's fake time to
 * a level's or pause's end before each tick. Tests then check which actions are enabled, the Timer
 * tab's ActionButtons, the tooltips, and what keystrokes do. focusOn places the keyboard focus and
 * returns the window that receives the keys.
 */
#include "core/Tournament.h"
#include "core/clock/ClockTexts.h"
#include "gui/ClockActions.h"
#include "gui/TimerTab.h"
#include "gui/TournamentScreen.h"
#include "gui/widgets/ActionButton.h"
#include "gui/widgets/IntegerEdit.h"
#include "support/ProgramTestCase.h"

#include <QAction>
#include <QCheckBox>
#include <QMetaEnum>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace std::chrono_literals;
using Phase = TournamentClock::Phase;
using Id = ClockActions::Id;

namespace {

QString idName(Id id)
{
    // Turns an Id into its enumerator name through Qt's meta-object data, so expected sets can be
    // written as strings. This needs Id registered with Qt's meta-object system.
    return QString::fromLatin1(QMetaEnum::fromType<Id>().valueToKey(int(id)));
}

} // namespace

// The director's clock commands as one set of actions: enabled from the clock's phase, shown by the
// Timer tab's buttons, and their keys alike on the Timer tab, anywhere in the main window while it is
// shown and on the tournament screen from the moment it opens. Levels of 15 minutes, a 5-minute pause
// after the second of three.
class TestClockActions : public ProgramTestCase
{
    Q_OBJECT

private:
    TournamentClock &clock() { return tournament().clock(); }
    ClockActions &actions() { return m_app->clockActions(); }
    QTabWidget *tabs() { return widget<QTabWidget>(QStringLiteral("pControl")); }

    // Steps separated by blanks, on the clock itself: start, pause, levelUp, pauseUp, end.
    void run(const QString &script)
    {
        // SkipEmptyParts makes an empty script do nothing, which is how the idle row leaves the
        // clock untouched.
        for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("start")) {
                clock().start();
            } else if (step == QLatin1String("pause")) {
                clock().togglePause();
            } else if (step == QLatin1String("end")) {
                clock().stop();
            } else if (step == QLatin1String("levelUp")) {
                // Time is moved exactly to the level's end before the tick, as a timer firing then
                // would, so the tick sees the level as over.
                m_env->time.advanceTo(clock().levelEnd());
                clock().levelTick();
            } else if (step == QLatin1String("pauseUp")) {
                m_env->time.advanceTo(clock().scheduledPauseEnd());
                clock().pauseTick();
            } else {
                // Any unknown word fails the test and reports the word itself.
                QFAIL(qPrintable(step));
            }
        }
    }

    // The main window on the Timer tab, active, with the keyboard focus where the place says.
    QWindow *focusOn(const QString &place)
    {
        mainWindow().show();
        mainWindow().activateWindow();
        // If the window never becomes active, null is returned and the caller's QVERIFY fails.
        if (!QTest::qWaitForWindowActive(&mainWindow()))
            return nullptr;
        tabs()->setCurrentIndex(1);
        if (place == QLatin1String("Timer tab")) {
            // Space would toggle this checkbox, so keysInEachPlace can tell afterwards whether
            // Space reached it instead of the clock.
            widget<QCheckBox>(QStringLiteral("cbSound"))->setFocus();
        } else if (place == QLatin1String("main window")) {
            // On the tab bar, Left and Right would switch tabs, which is why keysInEachPlace
            // checks that tab 1 is still current.
            tabs()->tabBar()->setFocus();
        } else {
            // The director reaches for the screen from the tab: the button or F11 keeps the focus there.
            auto *button = widget<QPushButton>(QStringLiteral("btnTournamentScreen"));
            if (place.endsWith(QLatin1String("button"))) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                widget<QCheckBox>(QStringLiteral("cbSound"))->setFocus();
                // F11 goes to the main window while the checkbox holds the focus, as a director
                // would press it on the tab.
                QTest::keyClick(mainWindow().windowHandle(), Qt::Key_F11);
            }
            auto *screen = mainWindow().findChild<TournamentScreen *>();
            if (!screen || !QTest::qWaitForWindowActive(screen))
                return nullptr;
            // The screen's own window is returned, so keys are sent to it rather than to the main
            // window.
            return screen->windowHandle();
        }
        return mainWindow().windowHandle();
    }

    // Formats the time left in the same minutes:seconds form the tests expect, such as "14:00".
    QString remaining() { return ClockTexts::remainingTime(clock().remaining()); }

private slots:
    void init()
    {
        startProgram();
        tournament().settings().setLevelMinutes(15);
        tournament().settings().setPauseMinutes(5);
        tournament().structure().setLevels({{0, 25, 50, false}, {0, 50, 100, true}, {25, 100, 200, false}});
    }

    void enabledFollowsThePhase_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QStringList>("enabled");
        // Traced from start: level 1 ends, level 2 ends into the scheduled pause, the pause ends
        // into level 3, and level 3 ends past the last level.
        const QString toLastLevel = "start levelUp levelUp pauseUp levelUp";
        // Each expected list must follow Id's declaration order, because found is filled by
        // ascending index.
        QTest::newRow("idle") << "" << Phase::Idle << QStringList{"Start"};
        QTest::newRow("level") << "start" << Phase::Level << QStringList{"Pause",     "End",           "RemoveMinute",
                                                                         "AddMinute", "PreviousLevel", "NextLevel"};
        QTest::newRow("manual pause") << "start pause" << Phase::ManualPause
                                      << QStringList{"Start",     "Pause",         "RemoveMinute",
                                                     "AddMinute", "PreviousLevel", "NextLevel"};
        QTest::newRow("scheduled pause") << "start levelUp levelUp" << Phase::ScheduledPause
                                         << QStringList{"End", "RemoveMinute", "AddMinute", "PreviousLevel",
                                                        "NextLevel"};
        QTest::newRow("after the last level")
            << toLastLevel << Phase::AfterLastLevel << QStringList{"Pause", "End", "PreviousLevel"};
        QTest::newRow("held after the last level")
            << toLastLevel + " pause" << Phase::ManualPause
            << QStringList{"Start", "Pause", "RemoveMinute", "AddMinute", "PreviousLevel", "NextLevel"};
        // Ending a running clock returns it to Idle, where Start is the only enabled action.
        QTest::newRow("ended") << "start levelUp end" << Phase::Idle << QStringList{"Start"};
    }

    void enabledFollowsThePhase()
    {
        QFETCH(QString, script);
        QFETCH(Phase, phase);
        QFETCH(QStringList, enabled);
        run(script);
        QCOMPARE(clock().phase(), phase);
        QStringList found;
        for (int index = 0; index < actions().actions().size(); ++index) {
            // The index is cast to Id, so actions() must hold the actions in Id's order.
            const auto id = static_cast<Id>(index);
            QCOMPARE(actions().action(id)->isEnabled(), ClockActions::enabledIn(id, phase));
            if (actions().action(id)->isEnabled())
                found << idName(id);
        }
        QCOMPARE(found, enabled);
        // Each button on the Timer tab is one of the actions and shows its state.
        const QList<ActionButton *> buttons =
            widget<TimerTab>(QStringLiteral("tabTimer"))->findChildren<ActionButton *>();
        // There are exactly as many buttons as actions, and each one is bound to an action and
        // mirrors its enabled state.
        QCOMPARE(buttons.size(), actions().actions().size());
        for (const ActionButton *button : buttons) {
            QVERIFY(actions().actions().contains(button->action()));
            QCOMPARE(button->isEnabled(), button->action()->isEnabled());
        }
        // Pause is a checkable button, and it is checked only in a manual pause.
        QCOMPARE(widget<QPushButton>(QStringLiteral("btnPause"))->isChecked(), phase == Phase::ManualPause);
    }

    void tooltipsNameTheKeys_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("start") << Id::Start << "btnStart"
                               << "Start Tournament (Alt+A)";
        QTest::newRow("pause") << Id::Pause << "btnPause"
                               << "Pause Tournament (Space)";
        QTest::newRow("end") << Id::End << "btnEnd"
                             << "End Tournament (Alt+E)";
        QTest::newRow("a minute less") << Id::RemoveMinute << "btnRemoveMinute"
                                       << "\u22121 min (-)";
        QTest::newRow("a minute more") << Id::AddMinute << "btnAddMinute"
                                       << "+1 min (+)";
        QTest::newRow("previous level") << Id::PreviousLevel << "btnPreviousLevel"
                                        << "Previous Level (Left)";
        QTest::newRow("next level") << Id::NextLevel << "btnNextLevel"
                                    << "Next Level (Right)";
    }

    void tooltipsNameTheKeys()
    {
        QFETCH(Id, id);
        QFETCH(QString, button);
        QFETCH(QString, toolTip);
        QCOMPARE(actions().action(id)->toolTip(), toolTip);
        // The button shows the action's tooltip unchanged, key included.
        QCOMPARE(widget<QPushButton>(button)->toolTip(), toolTip);
    }

    // The Pause button's caption and tooltip say what pressing it does now.
    void pauseButtonSaysWhatItDoes()
    {
        auto *pause = widget<QPushButton>(QStringLiteral("btnPause"));
        // Start comes first, since Pause is disabled while the clock is idle.
        widget<QPushButton>(QStringLiteral("btnStart"))->click();
        pause->click();
        QCOMPARE(clock().phase(), Phase::ManualPause);
        QVERIFY(pause->isChecked());
        // The caption keeps its & mnemonic, and the tooltip leaves it out.
        QCOMPARE(pause->text(), QStringLiteral("Un-&Pause Tournament"));
        QCOMPARE(pause->toolTip(), QStringLiteral("Un-Pause Tournament (Space)"));
        pause->click();
        QCOMPARE(clock().phase(), Phase::Level);
        QVERIFY(!pause->isChecked());
        QCOMPARE(pause->toolTip(), QStringLiteral("Pause Tournament (Space)"));
    }

    void keysInEachPlace_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("time");
        QTest::addColumn<qint32>("level");

        const QStringList places = {"Timer tab", "main window", "tournament screen by its button",
                                    "tournament screen by F11"};
        for (const QString &place : places) {
            // addRow takes a printf-style format, so the place is turned into UTF-8 bytes and held
            // in a variable while the row is added.
            const QByteArray at = place.toUtf8();
            QTest::addRow("%s: space pauses", at.constData())
                << place << QList<int>{Qt::Key_Space} << Phase::ManualPause << "14:00" << 1;
            QTest::addRow("%s: space again resumes", at.constData())
                << place << QList<int>{Qt::Key_Space, Qt::Key_Space} << Phase::Level << "14:00" << 1;
            QTest::addRow("%s: plus", at.constData())
                << place << QList<int>{Qt::Key_Plus} << Phase::Level << "15:00" << 1;
            QTest::addRow("%s: equals", at.constData())
                << place << QList<int>{Qt::Key_Equal} << Phase::Level << "15:00" << 1;
            QTest::addRow("%s: minus", at.constData())
                << place << QList<int>{Qt::Key_Minus} << Phase::Level << "13:00" << 1;
            // Right starts level 2 at its full 15:00. Left then returns to level 1 with a full
            // 15:00 as well, not the 14:00 it had.
            QTest::addRow("%s: right", at.constData())
                << place << QList<int>{Qt::Key_Right} << Phase::Level << "15:00" << 2;
            QTest::addRow("%s: right, left", at.constData())
                << place << QList<int>{Qt::Key_Right, Qt::Key_Left} << Phase::Level << "15:00" << 1;
        }
    }

    void keysInEachPlace()
    {
        QFETCH(QString, place);
        QFETCH(QList<int>, keys);
        QFETCH(Phase, phase);
        QFETCH(QString, time);
        QFETCH(qint32, level);
        run("start");
        m_env->time.advance(60s);
        // A tick after one minute does not end the 15-minute level; it only brings the remaining
        // time up to date.
        clock().levelTick();
        QWindow *window = focusOn(place);
        QVERIFY(window);
        for (int key : keys)
            QTest::keyClick(window, Qt::Key(key));
        QCOMPARE(clock().phase(), phase);
        QCOMPARE(remaining(), time);
        QCOMPARE(clock().currentLevel(), level);
        // The keys went to the clock, not to what had the focus.
        QVERIFY(widget<QCheckBox>(QStringLiteral("cbSound"))->isChecked());
        QCOMPARE(tabs()->currentIndex(), 1);
    }

    // The screen, the tab and the window take the same actions: there is one set. After the clock's come the
    // entrants' own, "Eliminate…" on both.
    void onePlaceForEachAction()
    {
        const QList<QAction *> &all = actions().actions();
        const QList<QAction *> onTab = widget<TimerTab>(QStringLiteral("tabTimer"))->actions();
        const QList<QAction *> onScreen = m_app->openTournamentScreen().actions();
        // mid(0, all.size()) requires the clock's actions to lead both lists, in the same order.
        QCOMPARE(onTab.mid(0, all.size()), all);
        QCOMPARE(onScreen.mid(0, all.size()), all);
        auto *eliminate = widget<QAction>(QStringLiteral("actEliminatePlayer"));
        QVERIFY(onTab.contains(eliminate));
        QVERIFY(onScreen.contains(eliminate));
    }

    // Keys whose command does not apply now do nothing, and elsewhere in the window keys are the
    // fields' and buttons' own.
    void keysRestWhereTheyDoNotApply()
    {
        QWindow *window = focusOn(QStringLiteral("Timer tab"));
        QVERIFY(window);
        // While idle only Start is enabled, so Space and Right must leave the clock alone.
        QTest::keyClick(window, Qt::Key_Space);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(clock().phase(), Phase::Idle);
        run("start levelUp levelUp");
        QCOMPARE(clock().phase(), Phase::ScheduledPause);
        // Pause is disabled during a scheduled pause, so Space changes nothing there.
        QTest::keyClick(window, Qt::Key_Space);
        QCOMPARE(clock().phase(), Phase::ScheduledPause);

        run("pauseUp");
        tabs()->setCurrentIndex(0);
        auto *minutes = widget<IntegerEdit>(QStringLiteral("eLevelMin"));
        minutes->setFocus();
        // With the field focused and its text selected, these keys are typed into the field. The
        // clock stays in level 3 at the 15:00 that pauseUp left, since no time passes afterwards.
        minutes->selectAll();
        for (int key : {Qt::Key_Plus, Qt::Key_1, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right})
            QTest::keyClick(window, Qt::Key(key));
        QCOMPARE(clock().phase(), Phase::Level);
        QCOMPARE(clock().currentLevel(), 3);
        QCOMPARE(remaining(), QStringLiteral("15:00"));
    }
};

QTEST_MAIN(TestClockActions)
#include "tst_ClockActions.moc"
