/*
 * Runs the whole Application against a FirebirdTestServer started once for the test case.
 * startStation creates a new server database for each test and points a TestEnvironment without
 * its own database at it. It then builds the Application, finishes its start and shows the main
 * window. Failures are read from the scripted prompter. cleanup destroys the application before
 * its environment and calls start on the server again, because one test kills the server.
 */
#include "app/Application.h"
#include "gui/MainWindow.h"
#include "storage/Database.h"
#include "storage/Query.h"
#include "storage/Transaction.h"
#include "support/FirebirdTestServer.h"
#include "support/TestEnvironment.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTcpServer>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// What a station of a club says when the server's database fails it: in the program's own words,
// never the installation's fault and never with the error's class name in front.
class TestClubMessages : public QObject
{
    Q_OBJECT

    std::unique_ptr<FirebirdTestServer> m_server;
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<Application> m_app;
    // Counts the databases created so far, so each station gets a new name: club1, then club2, and
    // so on.
    int m_databases = 0;

    template <typename Widget>
    Widget *widget(const QString &name)
    {
        // A missing widget aborts the whole run with qFatal instead of handing back null.
        auto *found = m_app->mainWindow().findChild<Widget *>(name);
        if (!found)
            qFatal("No widget named %s", qPrintable(name));
        return found;
    }

    // The program on a new database of the server.
    DatabaseLocation startStation()
    {
        const QString name = u"club%1"_s.arg(++m_databases);
        if (!m_server->createDatabase(name))
            qFatal("%s", qPrintable(m_server->errorString()));
        m_env = std::make_unique<TestEnvironment>(TestEnvironment::NoDatabase);
        m_env->services.database = m_server->location(name);
        // The Application is built only after the database location is set, because it receives
        // the services at construction.
        m_app = std::make_unique<Application>(m_env->services);
        m_app->finishStart();
        m_app->mainWindow().show();
        return m_env->services.database;
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<FirebirdTestServer>();
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    }

    void cleanup()
    {
        m_app.reset();
        m_env.reset();
        // The server is started again after every test, so the next test has a server even when
        // this one killed it.
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { m_server.reset(); }

    // Another station is saving the same new player and has not committed yet.
    void playerAnotherStationKeepsBusy()
    {
        const DatabaseLocation location = startStation();
        Database other(location);
        // A second connection holds an uncommitted insert of nickname Cleo, so the station's save
        // of the same nickname collides with it.
        auto busy = std::make_unique<Transaction>(other);
        Query(*busy, u"insert into player (player_nickname, player_firstname) values ('Cleo', 'Other')"_s).execute();

        widget<QWidget>(u"tabSetup"_s)->findChild<QPushButton *>(u"btnAddPlayer"_s)->click();
        widget<QLineEdit>(u"eNick"_s)->setText(u"Cleo"_s);
        widget<QLineEdit>(u"eFirst"_s)->setText(u"Mine"_s);
        widget<QPushButton>(u"btnSavePlayer"_s)->click();
        QCOMPARE(m_env->prompter.texts(),
                 QStringList{u"Another station is changing the same data; tried 3 times. Try again in a moment."_s});
        QCOMPARE(m_env->prompter.shown.first().kind, ScriptedPrompter::Kind::Message);
        // After the failed save the entered nickname is still in the field, so saving can simply
        // be repeated.
        QCOMPARE(widget<QLineEdit>(u"eNick"_s)->text(), u"Cleo"_s);

        // Once the other station is done, saving again changes its player.
        busy->commit();
        busy.reset();
        m_env->prompter.clear();
        widget<QPushButton>(u"btnSavePlayer"_s)->click();
        QVERIFY(m_env->prompter.shown.isEmpty());
        // One row whose first name is Mine, not Other, shows that the second save changed the
        // other station's Cleo instead of adding a second player.
        Query stored(other, u"select count(*) as n, max(player_firstname) as first_name from player"_s);
        stored.open();
        QCOMPARE(stored.integer(u"n"_s), 1);
        QCOMPARE(stored.text(u"first_name"_s), u"Mine"_s);
    }

    // The server goes away between two showings of the Results tab.
    void statisticsOfALostServer()
    {
        startStation();
        auto *tabs = widget<QTabWidget>(u"pControl"_s);
        tabs->setCurrentWidget(widget<QWidget>(u"tabResult"_s));
        QVERIFY(m_env->prompter.shown.isEmpty());
        m_server->kill();
        tabs->setCurrentWidget(widget<QWidget>(u"tabSetup"_s));
        // Leaving and returning to the Results tab makes the program read statistics again, this
        // time from the dead server.
        tabs->setCurrentWidget(widget<QWidget>(u"tabResult"_s));
        QCOMPARE(m_env->prompter.shown.size(), 1);
        QCOMPARE(m_env->prompter.lastText(), u"The database server %1 cannot be reached: no connection could be "
                                             "made (refused or not answered)."_s.arg(m_server->address()));
    }

    // A server that refuses the connection at start is named once, before the window; play goes on.
    void serverOutOfReachAtStart()
    {
        // Listening on a free port and closing it again leaves a port nothing answers on, so the
        // connection is refused.
        QTcpServer placeholder;
        QVERIFY(placeholder.listen(QHostAddress::LocalHost));
        const quint16 port = placeholder.serverPort();
        placeholder.close();
        m_env = std::make_unique<TestEnvironment>(TestEnvironment::NoDatabase);
        m_env->services.database = DatabaseLocation{u"127.0.0.1/%1"_s.arg(port), u"club.fdb"_s,
                                                    FirebirdTestServer::user, FirebirdTestServer::password};
        m_app = std::make_unique<Application>(m_env->services);
        // The message is raised while the Application is being built, before finishStart, and
        // names the host and port as configured.
        QCOMPARE(m_env->prompter.texts(),
                 QStringList{u"The database server 127.0.0.1/%1 cannot be reached: no connection could be made "
                             "(refused or not answered)."_s.arg(port)});
        QVERIFY(!m_app->databaseConnected());
        m_app->finishStart();
        // finishStart adds no second prompt; the program goes on without a database.
        QCOMPARE(m_env->prompter.shown.size(), 1);
    }
};

QTEST_MAIN(TestClubMessages)
#include "tst_ClubMessages.moc"
