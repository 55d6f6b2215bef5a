/*
 * Tests the live view, the web page the program serves to phones, switched on from the dialog
 * behind btnLiveView. The port setting is written through IniFile before the dialog opens; the
 * address the program reports is then checked with a raw HTTP request, decoded from the QR code on
 * screen, and, where chromium is installed, loaded in a headless browser driven over its DevTools
 * socket. The clock moves only as the test time is advanced and levelTick is called, and the
 * browser's page is polled with QTRY until it has caught up with the program.
 */
#include "app/LiveView.h"
#include "core/Tournament.h"
#include "core/settings/IniFile.h"
#include "gui/widgets/QrCodeView.h"
#include "support/ProgramTestCase.h"
#include "support/QrReader.h"

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <memory>
#include <tuple>

namespace {

// A headless Chromium showing one address, driven over its DevTools protocol on loopback.
class Browser
{
public:
    // Empty when chromium is not on the path; the browser tests skip then.
    static QString program() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

    explicit Browser(const QString &address)
    {
        // Port 0 for debugging makes Chromium pick a port and write it into DevToolsActivePort in
        // the profile folder, where connect looks for it; 375 by 812 is the phone-sized window,
        // and allowing any origin lets QWebSocket connect.
        m_process.setProgram(program());
        m_process.setArguments(
            {QStringLiteral("--headless=new"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
             QStringLiteral("--disable-dev-shm-usage"), QStringLiteral("--no-first-run"),
             QStringLiteral("--window-size=375,812"), QStringLiteral("--user-data-dir=") + m_profile.path(),
             QStringLiteral("--remote-debugging-address=127.0.0.1"), QStringLiteral("--remote-debugging-port=0"),
             QStringLiteral("--remote-allow-origins=*"), address});
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start();
    }

    ~Browser()
    {
        // Terminated politely first, killed if it is still running after five seconds.
        m_devTools.close();
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool connect()
    {
        QFile portFile(m_profile.filePath(QStringLiteral("DevToolsActivePort")));
        // Chromium may take a while to start, so up to 30 s are given for the port file to appear
        // with something in it.
        if (!QTest::qWaitFor([&] { return portFile.exists() && portFile.size() > 0; }, 30000))
            return false;
        portFile.open(QIODevice::ReadOnly);
        const QByteArray port = portFile.readLine().trimmed();
        QNetworkAccessManager network;
        // The debugging server lists its targets at /json/list; the socket address of the last
        // page target is the one used.
        QNetworkReply *reply = network.get(
            QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(QString::fromLatin1(port)))));
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000))
            return false;
        QString pageSocket;
        for (const QJsonValue target : QJsonDocument::fromJson(reply->readAll()).array()) {
            if (target[QStringLiteral("type")].toString() == QStringLiteral("page"))
                pageSocket = target[QStringLiteral("webSocketDebuggerUrl")].toString();
        }
        reply->deleteLater();
        if (pageSocket.isEmpty())
            return false;
        // Connected before the socket opens, so no reply is missed; call picks its answer out of
        // m_replies by id.
        QObject::connect(&m_devTools, &QWebSocket::textMessageReceived, &m_devTools, [this](const QString &message) {
            m_replies << QJsonDocument::fromJson(message.toUtf8()).object();
        });
        m_devTools.open(QUrl(pageSocket));
        return QTest::qWaitFor([this] { return m_devTools.state() == QAbstractSocket::ConnectedState; }, 10000);
    }

    // The value of a JavaScript expression in the page.
    QJsonValue evaluate(const QString &expression)
    {
        // returnByValue makes DevTools send the expression's value as JSON instead of a handle to
        // an object in the page.
        return call(QStringLiteral("Runtime.evaluate"),
                    {{QStringLiteral("expression"), expression}, {QStringLiteral("returnByValue"), true}});
    }

    // Text typed into the element with the keyboard focus, as a player's keyboard types it.
    void type(const QString &text) { call(QStringLiteral("Input.insertText"), {{QStringLiteral("text"), text}}); }

    QString text(const QString &id)
    {
        return evaluate(QStringLiteral("document.getElementById('%1').textContent").arg(id)).toString();
    }

private:
    // A DevTools method; the value of its result.
    QJsonValue call(const QString &method, const QJsonObject &params)
    {
        // Ids count up from 1, so each reply matches the one call that sent that id.
        const int id = ++m_lastId;
        const QJsonObject call{
            {QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("params"), params}};
        m_devTools.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)));
        QJsonObject answer;
        // No answer in time reads as no value, and the caller's comparison fails.
        std::ignore = QTest::qWaitFor(
            [&] {
                for (const QJsonObject &reply : std::as_const(m_replies)) {
                    if (reply[QStringLiteral("id")].toInt() == id)
                        answer = reply;
                }
                return !answer.isEmpty();
            },
            10000);
        // Runtime.evaluate nests the value as result.result.value; a method with no such value,
        // such as Input.insertText, yields undefined, which type ignores.
        return answer[QStringLiteral("result")][QStringLiteral("result")][QStringLiteral("value")];
    }

    QTemporaryDir m_profile;
    QProcess m_process;
    QWebSocket m_devTools;
    QList<QJsonObject> m_replies;
    int m_lastId = 0;
};

quint16 freePort()
{
    QTcpServer probe;
    // The system picks a free port; the probe closes when it goes out of scope, leaving the port
    // free for the setting.
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The status line of a bare GET, or an empty array when nothing accepts the connection or answers
// a line within five seconds.
QByteArray statusOf(const QString &address)
{
    const QUrl url(address);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(url.host()), quint16(url.port()));
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write("GET / HTTP/1.1\r\n\r\n");
    if (!QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000))
        return QByteArray();
    return socket.readLine().trimmed();
}

} // namespace

// Builds on ProgramTestCase, from which the tests take m_env, m_app, widget, tournament and
// finishProgram.
class LiveViewTest : public ProgramTestCase
{
    Q_OBJECT

private:
    // The port is written as text into the settings file, so a value beyond the port range such as
    // 70000 can be tried too.
    void setPort(const QString &port)
    {
        IniFile ini;
        ini.writeString(QStringLiteral("LiveView"), QStringLiteral("Port"), port);
        QString error;
        QVERIFY(ini.save(m_env->services.settings.filePath(), error));
    }

    QCheckBox *openDialog()
    {
        // The button opens the dialog; its check box turns the view on and off.
        widget<QPushButton>(QStringLiteral("btnLiveView"))->click();
        return widget<QCheckBox>(QStringLiteral("cbLiveView"));
    }

    void startLevels()
    {
        // The first field shows as the ante: level 2 reads "Next: 50 / 100, Ante 10" on the page;
        // levels are 15 minutes.
        tournament().structure().setLevels({{0, 25, 50, false}, {10, 50, 100, false}, {20, 100, 200, false}});
        tournament().settings().setName(QStringLiteral("Friday Deepstack"));
        tournament().settings().setLevelMinutes(15);
        tournament().clock().start();
    }

    void pass(int seconds)
    {
        // One second of test time at a time, each followed by levelTick, so the clock sees every
        // second.
        for (int second = 0; second < seconds; ++second) {
            m_env->time.advanceSeconds(1);
            tournament().clock().levelTick();
        }
    }

private slots:
    // Off until the director turns it on; then the address as a link and a code, and off again.
    void turnedOnAndOff()
    {
        // Port 0 lets the live view take any free port; the address shown is on 127.0.0.1.
        setPort(QStringLiteral("0"));
        QCheckBox *enabled = openDialog();
        QCOMPARE(enabled->text(), QStringLiteral("Live view on the network"));
        QVERIFY(!enabled->isChecked());
        QVERIFY(m_app->liveView().address().isEmpty());
        auto *address = widget<QLabel>(QStringLiteral("lblLiveViewAddress"));
        QCOMPARE(address->text(), QStringLiteral("The live view is off."));

        // Turned on: the label holds the address as a link, and its accessible name holds the
        // plain address.
        enabled->click();
        const QString shown = m_app->liveView().address();
        QVERIFY2(shown.startsWith(QStringLiteral("http://127.0.0.1:")), qPrintable(shown));
        QVERIFY(address->text().contains(QStringLiteral("href=\"%1\"").arg(shown)));
        QCOMPARE(address->accessibleName(), shown);
        auto *code = widget<QrCodeView>(QStringLiteral("qrLiveView"));
        QVERIFY(code->isVisible());
        QVERIFY(code->code());
        QCOMPARE(code->accessibleName(), QStringLiteral("QR code of ") + shown);
        // What a phone reads off the screen is the address.
        QString problem;
        // The code is grabbed as a picture and decoded the way a phone's camera would read it.
        const std::optional<QrReader::Reading> reading =
            QrReader::read(QrReader::fromPicture(code->grab().toImage()), problem);
        QVERIFY2(reading, qPrintable(problem));
        QCOMPARE(reading->bytes, shown.toUtf8());
        QCOMPARE(statusOf(shown), QByteArray("HTTP/1.1 200 OK"));

        // Turned off: the address is empty, the code hidden, and nothing answers at the old
        // address any more.
        enabled->click();
        QVERIFY(m_app->liveView().address().isEmpty());
        QCOMPARE(address->text(), QStringLiteral("The live view is off."));
        QVERIFY(!code->isVisible());
        QCOMPARE(statusOf(shown), QByteArray());
    }

    // Without a usable plugin the view stays off: the dialog says why, and so does the Timer tab, from
    // the first try on; play goes on.
    void unusablePluginIsShown_data()
    {
        QTest::addColumn<QByteArray>("pluginFile");
        QTest::addColumn<QString>("reason");
        // The reason is matched as part of the message; for a file that is not a library only the
        // file's name is required.
        QTest::newRow("no plugin") << QByteArray() << QStringLiteral("r5liveview.so is missing");
        QTest::newRow("not a library") << QByteArray("not a library") << QStringLiteral("r5liveview.so");
    }
    void unusablePluginIsShown()
    {
        QFETCH(QByteArray, pluginFile);
        QFETCH(QString, reason);
        // The case's default program is ended, so that a new one can be built whose plugin folder
        // holds only the file written here.
        finishProgram();
        QTemporaryDir folder;
        if (!pluginFile.isNull()) {
            QFile file(folder.filePath(LiveView::pluginFileName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(pluginFile), pluginFile.size());
        }
        m_env = std::make_unique<TestEnvironment>();
        m_env->services.pluginFolders = QStringList{folder.path() + QLatin1Char('/')};
        m_app = std::make_unique<Application>(m_env->services);
        m_app->finishStart();
        auto *notice = widget<QLabel>(QStringLiteral("lLiveViewOff"));
        QWidget *timerTab = widget<QWidget>(QStringLiteral("tabTimer"));
        QVERIFY(!notice->isVisibleTo(timerTab));
        // switched must never fire, since the view never comes on in either row.
        QSignalSpy switched(&m_app->liveView(), &LiveView::switched);

        QCheckBox *enabled = openDialog();
        enabled->click();

        QVERIFY(!enabled->isChecked());
        QVERIFY(m_app->liveView().address().isEmpty());
        const QString shown = widget<QLabel>(QStringLiteral("lblLiveViewAddress"))->text();
        QVERIFY2(shown.startsWith(QStringLiteral("The live view could not start: ")) && shown.contains(reason),
                 qPrintable(shown));
        // The notice on the Timer tab shows from this first failed try on, with the same reason as
        // the dialog.
        QVERIFY(notice->isVisibleTo(timerTab));
        QVERIFY2(notice->text().startsWith(QStringLiteral("No live view: ")) && notice->text().contains(reason),
                 qPrintable(notice->text()));
        QVERIFY(switched.isEmpty());
        // Asked again, the same answer, without a second try.
        enabled->click();
        QVERIFY(!enabled->isChecked());
        QVERIFY(switched.isEmpty());
        // A live view that cannot start does not keep the clock from running.
        startLevels();
        QVERIFY(tournament().clock().isRunning());
    }

    void portFromSettings_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("exact");
        QTest::newRow("free port") << QString::number(freePort()) << true;
        // 70000 is beyond the largest port, 65535, so the setting cannot be used as it stands.
        QTest::newRow("beyond the ports") << QStringLiteral("70000") << false;
    }
    void portFromSettings()
    {
        QFETCH(QString, setting);
        QFETCH(bool, exact);
        setPort(setting);
        openDialog()->click();
        const quint16 port = quint16(QUrl(m_app->liveView().address()).port());
        if (exact) {
            QCOMPARE(QString::number(port), setting);
        } else {
            // The usual port, or a free one when another program has it.
            QTcpServer probe;
            // Any port but the default is right only while the default is taken, which a failed
            // listen on it shows.
            QVERIFY(port == LiveView::defaultPort || !probe.listen(QHostAddress::LocalHost, LiveView::defaultPort));
        }
    }

    void takenPortGivesAnother()
    {
        // The occupant keeps its port for the whole test, so the live view must pick another and
        // still answer 200.
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        setPort(QString::number(occupant.serverPort()));
        openDialog()->click();
        const QString shown = m_app->liveView().address();
        QVERIFY(!shown.isEmpty());
        QVERIFY(QUrl(shown).port() != occupant.serverPort());
        QCOMPARE(statusOf(shown), QByteArray("HTTP/1.1 200 OK"));
    }

    // The page in a real browser at a phone's width: the level and time the program shows, a change of
    // level, and the way back after the program's view was away.
    void pageInABrowser()
    {
        if (Browser::program().isEmpty())
            QSKIP("chromium is not installed");
        const quint16 port = freePort();
        setPort(QString::number(port));
        startLevels();
        // 61 seconds into a 15:00 level: 13:59, and the next two seconds are accepted as well,
        // since the page is read some time after it loaded.
        pass(61);
        QCheckBox *enabled = openDialog();
        enabled->click();
        Browser browser(m_app->liveView().address());
        QVERIFY(browser.connect());

        const QStringList justNow{QStringLiteral("13:59"), QStringLiteral("13:58"), QStringLiteral("13:57")};
        QTRY_COMPARE_WITH_TIMEOUT(browser.text(QStringLiteral("level")), QStringLiteral("Level 1 of 3"), 20000);
        QCOMPARE(browser.text(QStringLiteral("name")), QStringLiteral("Friday Deepstack"));
        QVERIFY2(justNow.contains(browser.text(QStringLiteral("time"))),
                 qPrintable(browser.text(QStringLiteral("time"))));
        QCOMPARE(browser.text(QStringLiteral("blinds")), QStringLiteral("25 / 50"));
        QCOMPARE(browser.text(QStringLiteral("nextBlinds")), QStringLiteral("Next: 50 / 100, Ante 10"));
        // The page fits the 375-pixel width with no sideways scrolling.
        QCOMPARE(browser.evaluate(QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth")),
                 QJsonValue(true));

        tournament().clock().nextLevel();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text(QStringLiteral("level")), QStringLiteral("Level 2 of 3"), 10000);
        // A new level starts full at 15:00, with the same two seconds of slack.
        const QStringList fullLevel{QStringLiteral("15:00"), QStringLiteral("14:59"), QStringLiteral("14:58")};
        QVERIFY2(fullLevel.contains(browser.text(QStringLiteral("time"))),
                 qPrintable(browser.text(QStringLiteral("time"))));
        QCOMPARE(browser.text(QStringLiteral("blinds")), QStringLiteral("50 / 100"));

        tournament().clock().togglePause();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text(QStringLiteral("stateLine")), QStringLiteral("PAUSED"), 10000);

        // Turning the view off while the page is open makes the page say it lost the connection.
        enabled->click();
        QTRY_COMPARE_WITH_TIMEOUT(browser.text(QStringLiteral("connection")),
                                  QStringLiteral("Connection lost, trying again..."), 10000);
        // Un-paused while off; back on with the same port from the settings, so the page finds it
        // again, clears its connection line and no longer shows PAUSED.
        tournament().clock().togglePause();
        enabled->click();
        QCOMPARE(QUrl(m_app->liveView().address()).port(), int(port));
        QTRY_COMPARE_WITH_TIMEOUT(browser.text(QStringLiteral("connection")), QString(), 20000);
        QCOMPARE(browser.text(QStringLiteral("stateLine")), QString());
    }

    // The seats page at a phone's width: linked from the clock's page, every player with table and seat,
    // a row found by typing part of the nickname, and a move shown as it is made.
    void seatsInABrowser()
    {
        if (Browser::program().isEmpty())
            QSKIP("chromium is not installed");
        setPort(QString::number(freePort()));
        QList<Entrant> entrants;
        // Entered out of order, so the alphabetical rows below show that the page sorts them.
        for (const QString &nickname : {QStringLiteral("Anna"), QStringLiteral("Bernhard"), QStringLiteral("Johanna"),
                                        QStringLiteral("Zoë"), QStringLiteral("Carl")}) {
            Entrant entrant;
            entrant.nickname = nickname;
            entrants << entrant;
        }
        tournament().entrants().setEntrants(entrants);
        // An empty argument draws seats for all five entrants.
        QVERIFY(tournament().entrantSeating().draw({}).isDone());
        openDialog()->click();
        Browser browser(m_app->liveView().address());
        QVERIFY(browser.connect());
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(QStringLiteral("document.getElementById('seatsLink').href")),
                                  QJsonValue(m_app->liveView().address() + QStringLiteral("seats")), 20000);
        browser.evaluate(QStringLiteral("document.getElementById('seatsLink').click()"));

        // Each table row becomes nickname|table|seat, the rows joined with semicolons.
        const QString rows =
            QStringLiteral("Array.from(document.querySelectorAll('#seats tr')).map(r => Array.from(r.cells).map(c => "
                           "c.textContent).join('|')).join(';')");
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(QStringLiteral("document.querySelectorAll('#seats tr').length")),
                                  QJsonValue(5), 20000);
        const QStringList all = browser.evaluate(rows).toString().split(QLatin1Char(';'));
        QStringList nicknames;
        for (const QString &row : all)
            nicknames << row.section(QLatin1Char('|'), 0, 0);
        QCOMPARE(nicknames, QStringList({"Anna", "Bernhard", "Carl", "Johanna", "Zoë"}));
        QCOMPARE(browser.evaluate(QStringLiteral("document.documentElement.scrollWidth <= window.innerWidth")),
                 QJsonValue(true));

        browser.evaluate(QStringLiteral("document.getElementById('search').focus()"));
        // The search ignores case and matches inside names: NNA finds Anna and Johanna, both at
        // table 1.
        browser.type(QStringLiteral("NNA"));
        // Entrants are located by their index in the list: 0 is Anna and 2 is Johanna.
        const SeatLocation johanna = tournament().seating().plan().locate(2);
        const QString anna = QStringLiteral("Anna|1|%1").arg(tournament().seating().plan().locate(0).seat);
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(rows).toString(),
                                  anna + QStringLiteral(";Johanna|1|%1").arg(johanna.seat), 10000);

        // Johanna is moved to the first empty seat of table 1, and the filtered list shows her new
        // seat without another search.
        const SeatLocation to{1, tournament().seating().plan().table(1)->emptySeats().first()};
        QVERIFY(tournament().seating().moveByHand(2, to).isDone());
        QTRY_COMPARE_WITH_TIMEOUT(browser.evaluate(rows).toString(),
                                  anna + QStringLiteral(";Johanna|1|%1").arg(to.seat), 10000);
    }
};

QTEST_MAIN(LiveViewTest)
#include "tst_LiveView.moc"
