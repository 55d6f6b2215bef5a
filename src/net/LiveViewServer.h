#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

#include <chrono>

class QTcpSocket;
class QWebSocket;
class Seating;
class TournamentBoard;
class TournamentClock;
struct HttpRequestHead;

// A read-only view of the board for browsers: the page and its two assets by GET, and a WebSocket at
// /live on the same port that receives the board as JSON when it connects and whenever it changes. The
// page /seats finds a player's seat: its WebSocket at /seats/live receives every seat when it connects
// and whenever a seat changes.
// Beside them the page of a league's standings at /league, as the program made it last.
// Nothing a browser sends can change the tournament; what it sends is bounded in size and number.
class LiveViewServer : public QObject
{
    Q_OBJECT

public:
    // Enough for every player of a large tournament with a phone, and the director's own screens.
    static constexpr int maximumConnections = 256;
    static constexpr qsizetype maximumHeadSize = 8 * 1024;
    static constexpr qint64 maximumIncomingMessage = 1024;
    static constexpr qint64 maximumUnsent = 256 * 1024;
    // A request head must be complete this long after the connection opened.
    static constexpr int headTimeoutMs = 10000;

    LiveViewServer(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating,
                   QObject *parent = nullptr);
    ~LiveViewServer() override;

    // Listens on `port` of `address`, or on a free port when that one is taken; false when neither works.
    bool listen(const QHostAddress &address, quint16 port);
    void close();
    bool isListening() const { return m_tcpServer.isListening(); }
    quint16 port() const { return m_tcpServer.serverPort(); }

    // Open connections, pages and WebSockets alike.
    int connectionCount() const;
    // What a WebSocket receives now.
    const QByteArray &message() const { return m_message; }
    // The page at /league, HTML in UTF-8.
    void setLeaguePage(const QByteArray &html) { m_leaguePage = html; }
    // What a WebSocket of the seats page receives now.
    const QByteArray &seatsMessage() const { return m_seatsMessage; }

private:
    void accept();
    void readHead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequestHead &request);
    void adoptWebSockets();
    void push();
    void pushSeats();
    static void send(const QList<QWebSocket *> clients, const QByteArray &message);
    std::chrono::milliseconds remaining() const;
    static void respond(QTcpSocket *socket, QByteArray status, const QByteArray &type = QByteArray(),
                        const QByteArray &body = QByteArray());

    const TournamentBoard &m_board;
    const TournamentClock &m_clock;
    const Seating &m_seating;
    QTcpServer m_tcpServer;
    QWebSocketServer m_webSockets;
    QList<QWebSocket *> m_clients;
    QList<QWebSocket *> m_seatsClients;
    QByteArray m_message;
    QByteArray m_leaguePage;
    QByteArray m_seatsMessage;
    mutable QList<QPointer<QTcpSocket>> m_sockets;
};
