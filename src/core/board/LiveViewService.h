#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// The live view's server as the program drives it: a read-only web server of the board for the
// players' phones. It lives in a plugin that is loaded when the view is first turned on, so that the
// network libraries are not loaded at start; the program sends it the messages, made here in core.
class LiveViewService
{
public:
    virtual ~LiveViewService() = default;

    // Listens on `port` of `address` (an IP address), or on a free port when that one is taken;
    // false when neither works.
    virtual bool listen(const QString &address, quint16 port) = 0;
    virtual void close() = 0;
    virtual bool isListening() const = 0;
    virtual quint16 port() const = 0;
    // Where players find the page while it listens: its address, or when it listens on every address,
    // the machine's address on the local network.
    virtual QString pageAddress() const = 0;

    // What the board's WebSockets receive from now on; sent to those open.
    virtual void showBoard(const QByteArray &message) = 0;
    // The same for the seats page's WebSockets.
    virtual void showSeats(const QByteArray &message) = 0;
    // The page at /league, HTML in UTF-8.
    virtual void showLeague(const QByteArray &html) = 0;
};

// The plugin's root object: it makes the servers.
class LiveViewPlugin
{
public:
    virtual ~LiveViewPlugin() = default;
    // A server whose newly opened board WebSockets receive boardNow(): the remaining time moves
    // between the board's changes, so a new page starts from the moment itself.
    virtual std::unique_ptr<LiveViewService> makeServer(std::function<QByteArray()> boardNow) = 0;
};

#define LiveViewPlugin_iid "org.example.r5vedevedudu.LiveViewPlugin/1.0"
Q_DECLARE_INTERFACE(LiveViewPlugin, LiveViewPlugin_iid)
