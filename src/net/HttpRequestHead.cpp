/*
 * Parses the request line and headers of an HTTP/1.0 or HTTP/1.1 request into a method, a path and
 * whether a WebSocket upgrade is asked for. Any malformed line makes parse() return no request at
 * all.
 */
#include "net/HttpRequestHead.h"

#include <QList>

namespace {

bool isToken(const QByteArray &text)
{
    // A method must be one or more uppercase ASCII letters, such as GET; "get" and "M-SEARCH" both
    // fail.
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

bool hasToken(const QByteArray &list, const QByteArray &token)
{
    // Header values are comma lists, so "keep-alive, Upgrade" still holds the upgrade token, which
    // is compared without regard to case.
    for (const QByteArray &item : list.split(',')) {
        if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<HttpRequestHead> HttpRequestHead::parse(const QByteArray &head)
{
    const QList<QByteArray> lines = head.split('\n');
    QByteArray requestLine = lines.first();
    if (requestLine.endsWith('\r'))
        requestLine.chop(1);
    const QList<QByteArray> parts = requestLine.split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || !parts[1].startsWith('/')
        || (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
        return std::nullopt;
    HttpRequestHead request;
    request.method = parts[0];
    const qsizetype query = parts[1].indexOf('?');
    request.path = query < 0 ? parts[1] : parts[1].left(query);
    bool upgradeHeader = false;
    bool connectionUpgrade = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A header line with no colon, or with a colon first, rejects the whole head, and a blank
        // line here does too.
        if (colon <= 0)
            return std::nullopt;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        if (name == "upgrade")
            upgradeHeader = hasToken(value, "websocket");
        else if (name == "connection")
            connectionUpgrade = hasToken(value, "upgrade");
    }
    request.webSocketUpgrade = upgradeHeader && connectionUpgrade;
    return request;
}
