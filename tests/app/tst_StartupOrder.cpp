#include "app/Application.h"
#include "core/Tournament.h"
#include "core/chips/ChipSet.h"
#include "gui/MainWindow.h"
#include "storage/Database.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

// When the database is opened against when the main window comes up: a first run tells the director
// before any window is made; an existing file is opened once the window has been drawn, and what
// shows the connection follows.
class TestStartupOrder : public QObject
{
    Q_OBJECT

    static QString windowState()
    {
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<const MainWindow *>(widget))
                return widget->isVisible() ? QStringLiteral("window shown") : QStringLiteral("window hidden");
        }
        return QStringLiteral("no window");
    }

    // Shows the main window and runs the event loop until it is drawn and what that queued has run.
    static void showWindow(Application &app)
    {
        app.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.mainWindow()));
        QCoreApplication::processEvents();
    }

    static QLabel *databaseLine(MainWindow &window)
    {
        return window.findChild<QLabel *>(QStringLiteral("lDatabaseState"));
    }

private slots:
    void firstRunNoticeComesBeforeTheWindow()
    {
        TestEnvironment environment(TestEnvironment::NoDatabase);
        environment.prompter.describeState = windowState;
        Application app(environment.services);

        QCOMPARE(environment.prompter.shown.size(), 1);
        QCOMPARE(environment.prompter.shown.first().state, QStringLiteral("no window"));
        QVERIFY(app.databaseConnected());
        QVERIFY(app.database().isConnected());
        QVERIFY(QFile::exists(environment.databaseFile()));
    }

    void existingFileIsOpenedAfterTheWindowIsShown()
    {
        TestEnvironment environment;
        Application app(environment.services);
        QVERIFY(!app.database().isConnected());

        showWindow(app);

        QVERIFY(app.databaseConnected());
        QVERIFY(app.database().isConnected());
        QVERIFY(!databaseLine(app.mainWindow())
                     ->isVisibleTo(app.mainWindow().findChild<QWidget *>(QStringLiteral("tabResult"))));
        QVERIFY(environment.prompter.shown.isEmpty());
    }

    // A file that is there but cannot be opened: the same notice as before, now over the shown window,
    // and the Results tab's line names the file once the open has failed.
    void unusableFileIsReportedOverTheShownWindow()
    {
        TestEnvironment environment(TestEnvironment::NoDatabase);
        {
            QFile file(environment.databaseFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("not a database"), qint64(14));
        }
        environment.prompter.describeState = windowState;
        Application app(environment.services);
        QVERIFY(environment.prompter.shown.isEmpty());

        showWindow(app);
        QLabel *line = databaseLine(app.mainWindow());

        QCOMPARE(environment.prompter.texts(),
                 QStringList{"r5VedevEdudu is started for the first time and will now register the Database DLL"});
        QCOMPARE(environment.prompter.shown.first().state, QStringLiteral("window shown"));
        QVERIFY(!app.databaseConnected());
        QVERIFY2(line->text().startsWith(
                     QStringLiteral("The database \"%1\" cannot be opened: ").arg(environment.databaseFile())),
                 qPrintable(line->text()));
        QVERIFY(line->isVisibleTo(app.mainWindow().findChild<QWidget *>(QStringLiteral("tabResult"))));
    }

    // The window comes up with the Setup tab and the other tabs' names; what they hold is made once it
    // has been drawn, from the tournament as it stands then, and the Setup tab stays chosen.
    void laterTabsAreMadeOnceTheWindowIsDrawn()
    {
        TestEnvironment environment;
        Application app(environment.services);
        app.tournament().chips().setValue(2, QStringLiteral("500"));
        auto *tabs = app.mainWindow().findChild<QTabWidget *>(QStringLiteral("pControl"));
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(1), QStringLiteral("&Timer"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("&Results"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Tables"));
        QVERIFY(!app.mainWindow().findChild<QWidget *>(QStringLiteral("tabTimer")));
        QVERIFY(!app.mainWindow().findChild<QWidget *>(QStringLiteral("tabResult")));
        QVERIFY(!app.mainWindow().findChild<QWidget *>(QStringLiteral("tsTables")));
        QCOMPARE(tabs->tabText(4), QStringLiteral("Lea&gue"));
        QVERIFY(!app.mainWindow().findChild<QWidget *>(QStringLiteral("tsLeague")));

        showWindow(app);

        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tabTimer"));
        QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("tabResult"));
        QCOMPARE(tabs->widget(3)->objectName(), QStringLiteral("tsTables"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("&Timer"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("&Results"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Tables"));
        QCOMPARE(tabs->widget(4)->objectName(), QStringLiteral("tsLeague"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("Lea&gue"));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabSetup"));
        QCOMPARE(app.mainWindow().findChild<QLabel *>(QStringLiteral("lblue"))->text(), QStringLiteral("500"));
    }

    // A tab chosen before the rest is made stays chosen, and then shows what it holds.
    void chosenPlaceholderTabStaysChosen()
    {
        TestEnvironment environment;
        Application app(environment.services);
        auto *tabs = app.mainWindow().findChild<QTabWidget *>(QStringLiteral("pControl"));
        tabs->setCurrentIndex(2);

        app.finishStart();

        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabResult"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("tabTimer"));
    }

    // The live view's plugin, and the network libraries with it, wait until the director turns the view
    // on: the window is drawn and the database opened without them.
    void liveViewLibrariesWaitForTheView()
    {
        TestEnvironment environment;
        Application app(environment.services);
        showWindow(app);
        QVERIFY(app.databaseConnected());

        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        QVERIFY(!loaded.contains("r5liveview.so"));
        QVERIFY(!loaded.contains("libQt6Network"));
        QVERIFY(!loaded.contains("libQt6WebSockets"));
    }

    // An explicit open before the event loop runs is not repeated by the queued one.
    void explicitOpenIsNotRepeated()
    {
        TestEnvironment environment;
        Application app(environment.services);
        app.finishStart();
        QVERIFY(app.databaseConnected());
        app.database().close();

        showWindow(app);
        QVERIFY(!app.database().isConnected());
    }
};

QTEST_MAIN(TestStartupOrder)
#include "tst_StartupOrder.moc"
