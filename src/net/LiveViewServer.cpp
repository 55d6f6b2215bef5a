/*
 * Serves the live view over one TCP port, with plain HTTP for the bundled assets and the league
 * page and WebSocket upgrades for the board and seats feeds. accept() admits connections up to the
 * limit and gives each a deadline for its head. readHead() peeks until the blank line, then
 * answer() routes by path and either responds once and closes or hands the socket to the WebSocket
 * server. adoptWebSockets() files each new client under board or seats and sends it the current
 * message. showBoard() and showSeats() store a new message and push it to that list.
 */
#include "net/LiveViewServer.h"

#include "net/HttpRequestHead.h"
#include "net/LanAddress.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <chrono>
#include <utility>

namespace {

// Maps a request path to a compiled-in resource and the content type it is served with.
struct Asset
{
    const char *path;
    const char *resource;
    const char *type;
};

// Paths match exactly, so "/index.html" or a path with a trailing slash gets a 404.
constexpr Asset assets[] = {
    {"/", ":/liveview/index.html", "text/html; charset=utf-8"},
    {"/style.css", ":/liveview/style.css", "text/css; charset=utf-8"},
    {"/feed.js", ":/liveview/feed.js", "text/javascript; charset=utf-8"},
    {"/live.js", ":/liveview/live.js", "text/javascript; charset=utf-8"},
    {"/seats", ":/liveview/seats.html", "text/html; charset=utf-8"},
    {"/seats.js", ":/liveview/seats.js", "text/javascript; charset=utf-8"},
};

constexpr char webSocketPath[] = "/live";
constexpr char leaguePath[] = "/league";
constexpr char seatsSocketPath[] = "/seats/live";

const Asset *assetAt(const QByteArray &path)
{
    for (const Asset &asset : assets) {
        if (path == asset.path)
            return &asset;
    }
    return nullptr;
}

} // namespace

static void loadPage()
{
    // Registers the liveview resource bundle so that the :/liveview paths can be opened.
    Q_INIT_RESOURCE(liveview);
}

LiveViewServer::LiveViewServer(std::function<QByteArray()> boardNow, QObject *parent)
    : QObject(parent)
    , m_boardNow(std::move(boardNow))
    , m_webSockets(QStringLiteral("live view"), QWebSocketServer::NonSecureMode)
{
    loadPage();
    m_tcpServer.setMaxPendingConnections(maximumConnections);
    // Every phone in the room comes back at once after the network was away.
    m_tcpServer.setListenBacklogSize(maximumConnections);
    connect(&m_tcpServer, &QTcpServer::newConnection, this, &LiveViewServer::accept);
    connect(&m_webSockets, &QWebSocketServer::newConnection, this, &LiveViewServer::adoptWebSockets);
}

LiveViewServer::~LiveViewServer()
{
    close();
}

bool LiveViewServer::listen(const QString &address, quint16 port)
{
    close();
    const QHostAddress host(address);
    // If the requested port is taken, any free port is tried, and port() then reports the one that
    // was bound.
    return m_tcpServer.listen(host, port) || m_tcpServer.listen(host, 0);
}

QString LiveViewServer::pageAddress() const
{
    if (!isListening())
        return QString();
    const QHostAddress address = m_tcpServer.serverAddress();
    // A server bound to every interface has no single address to show, so the LAN address is shown
    // instead.
    const bool everywhere = address == QHostAddress(QHostAddress::AnyIPv4) || address == QHostAddress::Any;
    return (everywhere ? lanAddress() : address).toString();
}

void LiveViewServer::close()
{
    m_tcpServer.close();
    for (QWebSocket *client : std::as_const(m_clients)) {
        // The client's signals are cut before it is deleted, so its disconnected handler cannot
        // edit the list being walked.
        client->disconnect(this);
        delete client;
    }
    m_clients.clear();
    for (QWebSocket *client : std::as_const(m_seatsClients)) {
        client->disconnect(this);
        delete client;
    }
    m_seatsClients.clear();
    // Sockets still parented here, such as those whose head is not yet read, are aborted rather
    // than closed gracefully.
    for (QTcpSocket *socket : findChildren<QTcpSocket *>(Qt::FindDirectChildrenOnly))
        socket->abort();
}

// The WebSocket server takes over a socket with its signals, so the sockets are counted while they are open.
int LiveViewServer::connectionCount() const
{
    // Pruning happens on every count, so a socket that closed or was deleted stops counting the
    // next time a connection arrives.
    m_sockets.removeIf([](const QPointer<QTcpSocket> &socket) {
        return socket.isNull() || socket->state() == QAbstractSocket::UnconnectedState;
    });
    return int(m_sockets.size());
}

void LiveViewServer::accept()
{
    while (QTcpSocket *socket = m_tcpServer.nextPendingConnection()) {
        // Over the limit, the socket gets a 503 and is never added to m_sockets, and it stays with
        // the TCP server until it disconnects.
        if (connectionCount() >= maximumConnections) {
            respond(socket, "503 Service Unavailable");
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            continue;
        }
        m_sockets << socket;
        // The socket is reparented so that close() finds it among this object's children.
        socket->setParent(this);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readHead(socket); });
        // The timer is a child of the socket, so it dies with it, and readHead() deletes it once
        // the head is complete.
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QTcpSocket::abort);
        deadline->start(headTimeoutMs);
        // Bytes may have arrived before readyRead was connected, so the head is tried at once.
        readHead(socket);
    }
}

// The head is only peeked at: a WebSocket handshake must still be there for the WebSocket server.
void LiveViewServer::readHead(QTcpSocket *socket)
{
    const QByteArray peeked = socket->peek(maximumHeadSize);
    const qsizetype end = peeked.indexOf("\r\n\r\n");
    if (end < 0) {
        // With no blank line in the first 8 KiB the head cannot fit; with fewer bytes, the socket
        // just waits for more.
        if (socket->bytesAvailable() >= maximumHeadSize)
            respond(socket, "431 Request Header Fields Too Large");
        return;
    }
    // Once the head is complete, later data is not read again, and the deadline timer is removed
    // so that an upgraded socket is not aborted.
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    qDeleteAll(socket->findChildren<QTimer *>());
    const std::optional<HttpRequestHead> request = HttpRequestHead::parse(peeked.left(end));
    if (!request) {
        respond(socket, "400 Bad Request");
        return;
    }
    answer(socket, *request);
}

void LiveViewServer::answer(QTcpSocket *socket, const HttpRequestHead &request)
{
    const Asset *asset = assetAt(request.path);
    const bool webSocket = request.path == webSocketPath || request.path == seatsSocketPath;
    const bool league = request.path == leaguePath;
    // The checks run in order: an unknown path gets 404, then a method other than GET gets 405,
    // then a WebSocket path without upgrade headers gets 400.
    if (!asset && !webSocket && !league) {
        respond(socket, "404 Not Found");
    } else if (request.method != "GET") {
        respond(socket, "405 Method Not Allowed");
    } else if (webSocket && !request.webSocketUpgrade) {
        respond(socket, "400 Bad Request");
    } else if (webSocket) {
        // The socket's bytes, head included, are still unread, so the WebSocket server can do the
        // handshake itself.
        m_webSockets.handleConnection(socket);
    } else if (league) {
        respond(socket, "200 OK", "text/html; charset=utf-8",
                m_leaguePage.isEmpty() ? QByteArrayLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"
                                                           "<title>League</title></head><body><p>No league is shown "
                                                           "on the League tab.</p></body></html>\n")
                                       : m_leaguePage);
    } else {
        QFile file(QString::fromLatin1(asset->resource));
        file.open(QIODevice::ReadOnly);
        respond(socket, "200 OK", asset->type, file.readAll());
    }
}

void LiveViewServer::respond(QTcpSocket *socket, QByteArray status, const QByteArray &type, const QByteArray &body)
{
    QByteArray content = body;
    QByteArray contentType = type;
    // Any status other than 200 sends its own status line as a plain-text body, so "404 Not
    // Found\n" goes out with Content-Length 14.
    if (!status.startsWith("200")) {
        content = status + '\n';
        contentType = "text/plain; charset=utf-8";
    }
    QByteArray response = "HTTP/1.1 " + status + "\r\nContent-Type: " + contentType
                          + "\r\nContent-Length: " + QByteArray::number(content.size())
                          + "\r\nCache-Control: no-cache\r\nX-Content-Type-Options: nosniff\r\n"
                          + "Content-Security-Policy: default-src 'self'; connect-src 'self' ws: wss:\r\n";
    if (status.startsWith("405"))
        response += "Allow: GET\r\n";
    response += "Connection: close\r\n\r\n" + content;
    disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    socket->write(response);
    // Every HTTP answer closes the connection once the body is written.
    socket->disconnectFromHost();
}

void LiveViewServer::adoptWebSockets()
{
    // The remaining time moves between the board's changes; a new page starts from the moment itself.
    m_message = m_boardNow();
    while (QWebSocket *client = m_webSockets.nextPendingConnection()) {
        client->setParent(this);
        // A page sends nothing; whatever comes is read and dropped, and it cannot be large.
        client->setMaxAllowedIncomingFrameSize(maximumIncomingMessage);
        client->setMaxAllowedIncomingMessageSize(maximumIncomingMessage);
        // The request path decides the feed: /seats/live joins the seats list, and any other path
        // joins the board list.
        const bool seats = client->requestUrl().path() == QLatin1String(seatsSocketPath);
        QList<QWebSocket *> &clients = seats ? m_seatsClients : m_clients;
        clients << client;
        connect(client, &QWebSocket::disconnected, this, [&clients, client] {
            clients.removeOne(client);
            client->deleteLater();
        });
        // Whatever a page sends is ignored: the view only shows.
        client->sendTextMessage(QString::fromUtf8(seats ? m_seatsMessage : m_message));
    }
}

void LiveViewServer::showBoard(const QByteArray &message)
{
    m_message = message;
    send(m_clients, m_message);
}

void LiveViewServer::showSeats(const QByteArray &message)
{
    m_seatsMessage = message;
    send(m_seatsClients, m_seatsMessage);
}

// A copy of the list: a client aborted here leaves the list at once.
void LiveViewServer::send(const QList<QWebSocket *> clients, const QByteArray &message)
{
    const QString text = QString::fromUtf8(message);
    for (QWebSocket *client : clients) {
        // A phone that stopped reading would hold every message in memory; it reconnects when it wakes.
        if (client->bytesToWrite() > maximumUnsent)
            client->abort();
        else
            client->sendTextMessage(text);
    }
}
