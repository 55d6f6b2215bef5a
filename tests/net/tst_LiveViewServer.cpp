/*
 * Runs the live view server on a free local port against a tournament fixture and checks it from
 * the outside with raw TCP sockets and WebSockets. init builds a fresh fixture, the server and the
 * feed that pushes the tournament's messages through the server for every test, and cleanup tears
 * them down in reverse order. The tests cover which HTTP requests get which status and body, the
 * league page, what WebSocket clients receive and when, and the bounds on connections, head size
 * and unread data. A final fuzz run checks that the server survives malformed input.
 */
#include "core/TournamentFixture.h"
#include "core/board/LiveViewFeed.h"
#include "core/settings/ProgramSettings.h"
#include "net/LiveViewServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <memory>

namespace {

// Sends `request` and reads until the server closes the connection.
QByteArray exchange(quint16 port, const QByteArray &request)
{
    // Gives an empty answer if the connection is not made within five seconds, so a server that
    // refuses shows up as an empty status line.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000))
        return QByteArray();
    socket.write(request);
    QByteArray answer;
    // Every answer ends the connection; one that stays open counts as none.
    const bool closed = QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    // Bytes that came with the close are read once more; an empty result means the server never
    // closed, whatever it sent.
    return closed ? answer + socket.readAll() : QByteArray();
}

QByteArray statusLine(const QByteArray &answer)
{
    return answer.left(answer.indexOf("\r\n"));
}

QByteArray bodyOf(const QByteArray &answer)
{
    // With no blank line, indexOf gives -1 and the body starts at byte 3, so an empty answer still
    // gives an empty body.
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

QByteArray resource(const QString &name)
{
    // The expected bodies come from the same resource files the server serves; a failed open gives
    // an empty array, which answers rejects with its non-empty check.
    QFile file(QStringLiteral(":/liveview/") + name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QJsonObject json(const QString &message)
{
    // Text that is not a JSON object gives an empty object, so later lookups compare default
    // values and fail visibly.
    return QJsonDocument::fromJson(message.toUtf8()).object();
}

} // namespace

class LiveViewServerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TournamentFixture> m_fixture;
    std::unique_ptr<LiveViewServer> m_server;
    // The feed holds a reference to the server and the server's callback reads the feed, so the
    // order in which these are built and reset matters.
    std::unique_ptr<LiveViewFeed> m_feed;

    quint16 port() const { return m_server->port(); }

    // The spy is made before the socket opens so the first message cannot slip past it, and it is
    // parented to the socket so it is deleted with it.
    std::unique_ptr<QWebSocket> openWebSocket(QSignalSpy *&messages, const QString &path = QStringLiteral("/live"))
    {
        auto socket = std::make_unique<QWebSocket>();
        messages = new QSignalSpy(socket.get(), &QWebSocket::textMessageReceived);
        messages->setParent(socket.get());
        socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port()).arg(path)));
        return socket;
    }

private slots:
    void init()
    {
        // Three levels, so the level texts read "Level n of 3".
        m_fixture = std::make_unique<TournamentFixture>(
            QStringList{QStringLiteral("25/50/0"), QStringLiteral("50/100/10+"), QStringLiteral("100/200/20")});
        m_fixture->tournament->settings().setName(QStringLiteral("Friday Deepstack"));
        // As the program drives it: the feed sends the tournament's messages.
        m_server = std::make_unique<LiveViewServer>([this] { return m_feed->boardNow(); });
        m_feed = std::make_unique<LiveViewFeed>(m_fixture->tournament->board(), m_fixture->clock(),
                                                m_fixture->tournament->seating(), *m_server);
        // Port 0 lets the system choose a free port; port() reads back the one in use.
        QVERIFY(m_server->listen(QStringLiteral("127.0.0.1"), 0));
    }

    void cleanup()
    {
        // The feed goes first because it refers to the server; the fixture goes last because the
        // feed uses its board, clock and seating.
        m_feed.reset();
        m_server.reset();
        m_fixture.reset();
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("resourceName");
        // Each request with this ending sends a Host header and a complete head.
        const QByteArray end = " HTTP/1.1\r\nHost: x\r\n\r\n";
        QTest::newRow("page") << "GET /" + end << QByteArray("HTTP/1.1 200 OK") << QStringLiteral("index.html");
        QTest::newRow("page with a query")
            << "GET /?table=3" + end << QByteArray("HTTP/1.1 200 OK") << QStringLiteral("index.html");
        QTest::newRow("style") << "GET /style.css" + end << QByteArray("HTTP/1.1 200 OK")
                               << QStringLiteral("style.css");
        // An HTTP/1.0 request is still answered with an HTTP/1.1 status line.
        QTest::newRow("script, HTTP/1.0") << QByteArray("GET /live.js HTTP/1.0\r\n\r\n")
                                          << QByteArray("HTTP/1.1 200 OK") << QStringLiteral("live.js");
        QTest::newRow("seats page") << "GET /seats" + end << QByteArray("HTTP/1.1 200 OK")
                                    << QStringLiteral("seats.html");
        QTest::newRow("seats script") << "GET /seats.js" + end << QByteArray("HTTP/1.1 200 OK")
                                      << QStringLiteral("seats.js");
        QTest::newRow("unknown path") << "GET /index.htm" + end << QByteArray("HTTP/1.1 404 Not Found") << QString();
        // A request for the settings file by its own name must not be served.
        QTest::newRow("settings file") << "GET /" + ProgramSettings::fileName().toLatin1() + end
                                       << QByteArray("HTTP/1.1 404 Not Found") << QString();
        QTest::newRow("climbing out") << "GET /../../etc/passwd" + end << QByteArray("HTTP/1.1 404 Not Found")
                                      << QString();
        // A percent-encoded ".." is refused even though the file it would reach exists.
        QTest::newRow("encoded climb") << "GET /%2e%2e/style.css" + end << QByteArray("HTTP/1.1 404 Not Found")
                                       << QString();
        QTest::newRow("POST") << "POST /" + end << QByteArray("HTTP/1.1 405 Method Not Allowed") << QString();
        QTest::newRow("PUT") << "PUT /live.js" + end << QByteArray("HTTP/1.1 405 Method Not Allowed") << QString();
        QTest::newRow("DELETE") << "DELETE /live" + end << QByteArray("HTTP/1.1 405 Method Not Allowed") << QString();
        // HEAD is refused like the other non-GET methods, not answered with headers only.
        QTest::newRow("HEAD") << "HEAD /" + end << QByteArray("HTTP/1.1 405 Method Not Allowed") << QString();
        // A wrong method on a path that does not exist gives 404, not 405.
        QTest::newRow("POST elsewhere") << "POST /start" + end << QByteArray("HTTP/1.1 404 Not Found") << QString();
        // The WebSocket path answers a plain GET with 400, not with a page.
        QTest::newRow("WebSocket path without upgrade")
            << "GET /live" + end << QByteArray("HTTP/1.1 400 Bad Request") << QString();
        QTest::newRow("lower-case method") << "get /" + end << QByteArray("HTTP/1.1 400 Bad Request") << QString();
        QTest::newRow("absolute target") << "GET http://x/" + end << QByteArray("HTTP/1.1 400 Bad Request")
                                         << QString();
        QTest::newRow("HTTP/2") << QByteArray("GET / HTTP/2.0\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request")
                                << QString();
        QTest::newRow("header without colon")
            << QByteArray("GET / HTTP/1.1\r\nHost x\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request") << QString();
    }
    // The page and its two assets by GET, nothing else.
    void answers()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        QFETCH(QString, resourceName);
        const QByteArray answer = exchange(port(), request);
        QCOMPARE(statusLine(answer), status);
        if (!resourceName.isEmpty()) {
            QVERIFY(!resource(resourceName).isEmpty());
            QCOMPARE(bodyOf(answer), resource(resourceName));
        } else {
            // Error answers must not carry an HTML page as their body.
            QVERIFY(!bodyOf(answer).contains("<html"));
        }
        if (status.contains("405"))
            QVERIFY(answer.contains("\r\nAllow: GET\r\n"));
        // No request, whatever it asks for, may start the clock.
        QCOMPARE(m_fixture->clock().isRunning(), false);
    }

    // The league's page as the program made it last; before any, a page that says there is none.
    void leaguePage()
    {
        const QByteArray request = "GET /league HTTP/1.1\r\nHost: x\r\n\r\n";
        QByteArray answer = exchange(port(), request);
        QCOMPARE(statusLine(answer), QByteArray("HTTP/1.1 200 OK"));
        QVERIFY(answer.contains("\r\nContent-Type: text/html; charset=utf-8\r\n"));
        // Before showLeague is called the server still answers 200, with a placeholder page.
        QVERIFY(bodyOf(answer).contains("No league is shown"));
        const QByteArray page = QStringLiteral("<html><body><h1>Café League</h1></body></html>").toUtf8();
        m_server->showLeague(page);
        answer = exchange(port(), request);
        // The body is the stored bytes unchanged.
        QCOMPARE(bodyOf(answer), page);
        QCOMPARE(statusLine(exchange(port(), "POST /league HTTP/1.1\r\n\r\n")),
                 QByteArray("HTTP/1.1 405 Method Not Allowed"));
        // Only the exact path serves the page; a longer path under it gives 404.
        QCOMPARE(statusLine(exchange(port(), "GET /league/x HTTP/1.1\r\n\r\n")), QByteArray("HTTP/1.1 404 Not Found"));
    }

    void firstMessageIsTheBoard()
    {
        m_fixture->clock().start();
        // The clock is started and moved on before the socket opens, so the first message must
        // show the state at connect time, not a fresh clock.
        m_fixture->pass(61);
        QSignalSpy *messages = nullptr;
        const auto socket = openWebSocket(messages);
        QVERIFY(messages->wait(5000));
        // Exactly one message arrives on connect; a second copy would fail here.
        QCOMPARE(messages->size(), 1);
        const QJsonObject board = json(messages->first().first().toString());
        const BoardTexts &texts = m_fixture->tournament->board().texts();
        QCOMPARE(board.value(QStringLiteral("name")).toString(), QStringLiteral("Friday Deepstack"));
        QCOMPARE(board.value(QStringLiteral("level")).toString(), texts.level);
        QCOMPARE(board.value(QStringLiteral("time")).toString(), QStringLiteral("13:59"));
        QCOMPARE(board.value(QStringLiteral("blinds")).toString(), texts.blinds);
        QCOMPARE(board.value(QStringLiteral("nextBlinds")).toString(), texts.nextBlinds);
        QCOMPARE(board.value(QStringLiteral("nextBreak")).toString(), texts.nextBreak);
        QCOMPARE(board.value(QStringLiteral("players")).toString(), texts.players);
        QCOMPARE(board.value(QStringLiteral("prizeMoney")).toString(), texts.prizeMoney);
        QCOMPARE(board.value(QStringLiteral("payouts")).toArray().size(), texts.payoutLines.size());
        QCOMPARE(board.value(QStringLiteral("state")).toString(), QStringLiteral("level"));
        QCOMPARE(board.value(QStringLiteral("counting")).toBool(), true);
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(m_fixture->clock().remaining());
        // The remaining time is checked against the clock to the millisecond.
        QCOMPARE(board.value(QStringLiteral("remainingMs")).toInteger(), qint64(remaining.count()));
    }

    // A change on the program's side reaches every open WebSocket at once; what a page sends changes nothing.
    void changesArePushed()
    {
        m_fixture->clock().start();
        QSignalSpy *firstMessages = nullptr;
        QSignalSpy *secondMessages = nullptr;
        const auto first = openWebSocket(firstMessages);
        const auto second = openWebSocket(secondMessages);
        QVERIFY(firstMessages->wait(5000));
        QTRY_COMPARE(secondMessages->size(), 1);
        first->sendTextMessage(QStringLiteral("{\"action\":\"nextLevel\"}"));
        // Both a text action and a binary message from the page come before the change; the level
        // check after nextLevel shows neither had any effect.
        first->sendBinaryMessage("pause");

        QElapsedTimer elapsed;
        elapsed.start();
        m_fixture->clock().nextLevel();
        QVERIFY(firstMessages->wait(1000));
        // The change must reach the client within 100 ms, so it is pushed when it happens, not on
        // a timer.
        QVERIFY2(elapsed.elapsed() < 100, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(json(firstMessages->last().first().toString()).value(QStringLiteral("level")).toString(),
                 QStringLiteral("Level 2 of 3"));
        // The second socket gets the same change.
        QTRY_COMPARE(secondMessages->size(), 2);
        // Level 2 after one nextLevel call: had the page's nextLevel action been applied, the
        // clock would be on level 3.
        QCOMPARE(m_fixture->clock().currentLevel(), 2);

        m_fixture->clock().togglePause();
        QVERIFY(firstMessages->wait(1000));
        const QJsonObject paused = json(firstMessages->last().first().toString());
        QCOMPARE(paused.value(QStringLiteral("stateLine")).toString(), QStringLiteral("PAUSED"));
        QCOMPARE(paused.value(QStringLiteral("counting")).toBool(), false);
    }

    // Pages send nothing; a large message closes the WebSocket that sent it.
    void largeMessagesRefused()
    {
        QSignalSpy *messages = nullptr;
        const auto socket = openWebSocket(messages);
        QVERIFY(messages->wait(5000));
        QSignalSpy closed(socket.get(), &QWebSocket::disconnected);
        // A 64 KiB text message from the page must close that WebSocket.
        socket->sendTextMessage(QString(64 * 1024, QLatin1Char('x')));
        QVERIFY(closed.wait(5000));
        // The refused socket must also leave the server's count.
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    // The seats page's socket gets every seat, sorted by nickname, when it connects and after every move;
    // the clock's socket gets none of it.
    void seatsFollowTheMoves()
    {
        QList<Entrant> entrants;
        for (const QString &nickname : {QStringLiteral("carl"), QStringLiteral("Anna"), QStringLiteral("Bob")}) {
            Entrant entrant;
            entrant.nickname = nickname;
            entrants << entrant;
        }
        Tournament &tournament = *m_fixture->tournament;
        tournament.entrants().setEntrants(entrants);
        // The draw gives every entrant a seat, so each nickname appears in the first seats
        // message.
        QVERIFY(tournament.entrantSeating().draw({}).isDone());
        QSignalSpy *seatMessages = nullptr;
        QSignalSpy *boardMessages = nullptr;
        const auto seats = openWebSocket(seatMessages, QStringLiteral("/seats/live"));
        const auto board = openWebSocket(boardMessages);
        QVERIFY(seatMessages->wait(5000));
        QTRY_COMPARE(boardMessages->size(), 1);
        const auto nicknames = [](const QJsonObject &message) {
            QStringList names;
            for (const QJsonValue seat : message.value(QStringLiteral("seats")).toArray())
                names << seat[QStringLiteral("nickname")].toString();
            return names;
        };
        QCOMPARE(nicknames(json(seatMessages->first().first().toString())), QStringList({"Anna", "Bob", "carl"}));
        // Board messages carry no seat list.
        QVERIFY(!json(boardMessages->first().first().toString()).contains(QStringLiteral("seats")));

        // The target is the first empty seat at table 1, so the move lands on a seat that is free.
        const SeatLocation to{1, tournament.seating().plan().table(1)->emptySeats().first()};
        QVERIFY(tournament.seating().moveByHand(1, to).isDone());
        QVERIFY(seatMessages->wait(5000));
        // Anna is expected first in the sorted list and is the one checked after the move.
        const QJsonValue anna = json(seatMessages->last().first().toString())[QStringLiteral("seats")][0];
        QCOMPARE(anna[QStringLiteral("table")].toInt(), 1);
        QCOMPARE(anna[QStringLiteral("seat")].toInt(), to.seat);
        // The board socket still has only its first message: a seat move pushes nothing to it.
        QCOMPARE(boardMessages->size(), 1);
    }

    // A client that stops reading is let go once its unsent messages pass the bound, not kept in memory.
    void stalledReaderLetGo()
    {
        QTcpSocket stalled;
        // A small receive buffer makes the kernel queue fill after little data.
        stalled.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        stalled.connectToHost(QHostAddress::LocalHost, port());
        QVERIFY(stalled.waitForConnected(5000));
        // The handshake is written by hand so this client never reads the frames the server sends
        // afterwards.
        stalled.write("GET /live HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        QTRY_VERIFY(stalled.canReadLine());
        QVERIFY(stalled.readLine().startsWith("HTTP/1.1 101"));
        // A one-byte read buffer keeps Qt from pulling more from the kernel, so the server's
        // unsent data grows with each message.
        stalled.setReadBufferSize(1);
        QSignalSpy *messages = nullptr;
        const auto reading = openWebSocket(messages);
        QVERIFY(messages->wait(5000));
        // One stalled raw client plus one reading WebSocket.
        QTRY_COMPARE(m_server->connectionCount(), 2);

        m_fixture->clock().start();
        // Each step changes the level and so pushes a message; the loop ends when the server drops
        // a connection, or after 20000 changes.
        for (int change = 0; change < 20000 && m_server->connectionCount() == 2; ++change) {
            change % 2 ? m_fixture->clock().previousLevel() : m_fixture->clock().nextLevel();
            // Events are processed each step so the server writes and notices the backlog while
            // the loop runs.
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_server->connectionCount(), 1);
        // Only the stalled client is dropped; the reading one stays connected.
        QCOMPARE(reading->state(), QAbstractSocket::ConnectedState);
    }

    void takenPortFallsBackToAFreeOne()
    {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
        // Listening on a taken port still succeeds, and the server then reports a different port.
        QVERIFY(m_server->listen(QStringLiteral("127.0.0.1"), occupant.serverPort()));
        QVERIFY(m_server->port() != occupant.serverPort());
        // Requests on the port the server reports still get the page.
        QCOMPARE(statusLine(exchange(port(), "GET / HTTP/1.1\r\n\r\n")), QByteArray("HTTP/1.1 200 OK"));
    }

    // Open connections beyond the bound are turned away, pages and WebSockets alike, and counted again
    // once they close.
    void connectionBound()
    {
        std::vector<std::unique_ptr<QTcpSocket>> idle;
        // Idle raw sockets that never send a request still count toward the bound.
        for (int i = 0; i < LiveViewServer::maximumConnections - 1; ++i) {
            idle.push_back(std::make_unique<QTcpSocket>());
            idle.back()->connectToHost(QHostAddress::LocalHost, port());
        }
        QTRY_COMPARE(m_server->connectionCount(), LiveViewServer::maximumConnections - 1);
        QSignalSpy *messages = nullptr;
        const auto webSocket = openWebSocket(messages);
        QVERIFY(messages->wait(5000));
        // The WebSocket fills the last slot, so the bound covers WebSockets too.
        QTRY_COMPARE(m_server->connectionCount(), LiveViewServer::maximumConnections);
        // One connection over the bound gets 503 instead of the page.
        QCOMPARE(statusLine(exchange(port(), "GET / HTTP/1.1\r\n\r\n")),
                 QByteArray("HTTP/1.1 503 Service Unavailable"));

        idle.front()->disconnectFromHost();
        // Closing one idle socket frees a slot, which the next request then uses.
        QTRY_COMPARE(m_server->connectionCount(), LiveViewServer::maximumConnections - 1);
        QCOMPARE(statusLine(exchange(port(), "GET / HTTP/1.1\r\n\r\n")), QByteArray("HTTP/1.1 200 OK"));
        idle.clear();
        webSocket->close();
        // The count returns to zero once every client has closed.
        QTRY_COMPARE(m_server->connectionCount(), 0);
    }

    void headBound_data()
    {
        QTest::addColumn<int>("headerBytes");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("just under 8 kB") << 8000 << true << QByteArray("HTTP/1.1 200 OK");
        QTest::newRow("over 8 kB") << 9000 << true << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
        QTest::newRow("8 kB never ending")
            << 8192 << false << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
        QTest::newRow("a megabyte") << 1 << false << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    }
    void headBound()
    {
        QFETCH(int, headerBytes);
        QFETCH(bool, finished);
        QFETCH(QByteArray, status);
        QByteArray request = "GET / HTTP/1.1\r\nX-Filler: ";
        // The filler makes the whole head headerBytes long: the prefix is 26 bytes, so for 8000
        // with the 4-byte ending the filler is 8000 - 26 - 4 = 7970 bytes.
        request += QByteArray(qMax(0, headerBytes - int(request.size()) - (finished ? 4 : 0)), 'a');
        // This row replaces the request with a megabyte-long header that never ends; its
        // headerBytes of 1 gives no filler before that.
        if (QTest::currentDataTag() == QByteArray("a megabyte"))
            request = "GET / HTTP/1.1\r\nX: " + QByteArray(1 << 20, 'a');
        if (finished)
            request += "\r\n\r\n";
        // The unfinished rows must still get 431, so the server answers once the bound is passed
        // rather than waiting for the head to end.
        QCOMPARE(statusLine(exchange(port(), request)), status);
    }

    // Random bytes, cut and doubled heads, odd characters: each gets an error or nothing, and the server
    // keeps answering and lets every connection go.
    void fuzz()
    {
        // A fixed seed makes the 300 rounds the same on every run.
        QRandomGenerator random(18);
        const QByteArray valid = "GET /live HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int round = 0; round < 300; ++round) {
            QByteArray request;
            switch (round % 6) {
            case 0:
                for (int i = int(random.bounded(1, 200)); i > 0; --i)
                    request += char(random.bounded(256));
                break;
            case 1:
                // bounded(size) never returns the full size, so each cut head is missing at least
                // its last byte.
                request = valid.left(random.bounded(valid.size()));
                break;
            case 2:
                request = valid;
                // A valid WebSocket head with one byte replaced by a random one.
                request[random.bounded(valid.size())] = char(random.bounded(256));
                break;
            case 3:
                request =
                    "GET /" + QByteArray(random.bounded(1, 50), char(random.bounded(1, 32))) + " HTTP/1.1\r\n\r\n";
                break;
            case 4:
                // A WebSocket, then frames of random bytes.
                request = valid;
                for (int i = int(random.bounded(1, 300)); i > 0; --i)
                    request += char(random.bounded(256));
                break;
            default:
                // Two heads sent back to back on one connection, then NUL bytes and a blank line.
                request = valid + valid + QByteArray(random.bounded(100), '\0') + "\r\n\r\n";
                break;
            }
            sockets.push_back(std::make_unique<QTcpSocket>());
            sockets.back()->connectToHost(QHostAddress::LocalHost, port());
            sockets.back()->write(request);
            // Every 32 sockets the test waits until each has connected or failed and sent its
            // bytes, then closes them all, which limits how many clients are open at once.
            if (sockets.size() == 32) {
                QTRY_VERIFY(std::all_of(sockets.begin(), sockets.end(), [](const auto &socket) {
                    return socket->state() != QAbstractSocket::ConnectingState && socket->bytesToWrite() == 0;
                }));
                sockets.clear();
            }
        }
        sockets.clear();
        // After the run, every fuzz connection must have been let go.
        QTRY_COMPARE(m_server->connectionCount(), 0);
        QCOMPARE(statusLine(exchange(port(), "GET / HTTP/1.1\r\n\r\n")), QByteArray("HTTP/1.1 200 OK"));
        QSignalSpy *messages = nullptr;
        const auto webSocket = openWebSocket(messages);
        QVERIFY(messages->wait(5000));
        // A new WebSocket still receives, as its first message, the same bytes the server reports
        // as its current message.
        QCOMPARE(messages->first().first().toString().toUtf8(), m_server->message());
        // Nothing in the fuzz input started the clock.
        QCOMPARE(m_fixture->clock().isRunning(), false);
    }
};

QTEST_GUILESS_MAIN(LiveViewServerTest)
#include "tst_LiveViewServer.moc"
