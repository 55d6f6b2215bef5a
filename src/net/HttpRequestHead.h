#pragma once

#include <QByteArray>

#include <optional>

// The parts of an HTTP/1.x request head the live view looks at; anything it cannot read is no request.
struct HttpRequestHead
{
    QByteArray method;
    // The path without the query.
    QByteArray path;
    bool webSocketUpgrade = false;

    // `head` runs up to and without the blank line that ends it.
    static std::optional<HttpRequestHead> parse(const QByteArray &head);
};
