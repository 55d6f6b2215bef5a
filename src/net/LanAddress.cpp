/*
 * Picks the IPv4 address to advertise. It takes the first private address on an interface that is
 * up, running and not loopback. Failing that, it takes the first other IPv4 address on such an
 * interface, and failing that, 127.0.0.1.
 */
#include "net/LanAddress.h"

#include <QNetworkInterface>

namespace {

bool isPrivate(const QHostAddress &address)
{
    for (const char *range : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16"}) {
        if (address.isInSubnet(QHostAddress::parseSubnet(QString::fromLatin1(range))))
            return true;
    }
    return false;
}

} // namespace

QHostAddress lanAddress()
{
    QHostAddress fallback;
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            if (isPrivate(address))
                return address;
            if (fallback.isNull())
                fallback = address;
        }
    }
    return fallback.isNull() ? QHostAddress(QHostAddress::LocalHost) : fallback;
}
