#pragma once

#include "core/board/LiveViewService.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QWebSocketServer>

#include <chrono>
#include <functional>

class QTcpSocket;
class QWebSocket;
struct HttpRequestHead;

// A read-only view of the board for browsers: the page and its two assets by GET, and a WebSocket at
// /live on the same port that receives the board as JSON when it connects and whenever it changes. The
// page /seats finds a player's seat: its WebSocket at /seats/live receives every seat when it connects
// and whenever a seat changes.
// Beside them the page of a league's standings at /league, as the program made it last.
// Nothing a browser sends can change the tournament; what it sends is bounded in size and number.
class LiveViewServer : public QObject, public LiveViewService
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

    // A new board WebSocket receives boardNow().
    explicit LiveViewServer(std::function<QByteArray()> boardNow, QObject *parent = nullptr);
    ~LiveViewServer() override;

    bool listen(const QString &address, quint16 port) override;
    void close() override;
    bool isListening() const override { return m_tcpServer.isListening(); }
    quint16 port() const override { return m_tcpServer.serverPort(); }
    QString pageAddress() const override;
    void showBoard(const QByteArray &message) override;
    void showSeats(const QByteArray &message) override;
    void showLeague(const QByteArray &html) override { m_leaguePage = html; }

    // Open connections, pages and WebSockets alike.
    int connectionCount() const;
    // What a WebSocket receives now.
    const QByteArray &message() const { return m_message; }
    // What a WebSocket of the seats page receives now.
    const QByteArray &seatsMessage() const { return m_seatsMessage; }

private:
    void accept();
    void readHead(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const HttpRequestHead &request);
    void adoptWebSockets();
    static void send(const QList<QWebSocket *> clients, const QByteArray &message);
    static void respond(QTcpSocket *socket, QByteArray status, const QByteArray &type = QByteArray(),
                        const QByteArray &body = QByteArray());

    std::function<QByteArray()> m_boardNow;
    QTcpServer m_tcpServer;
    QWebSocketServer m_webSockets;
    QList<QWebSocket *> m_clients;
    QList<QWebSocket *> m_seatsClients;
    QByteArray m_message;
    QByteArray m_leaguePage;
    QByteArray m_seatsMessage;
    mutable QList<QPointer<QTcpSocket>> m_sockets;
};
