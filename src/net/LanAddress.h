#pragma once

#include <QHostAddress>

// The address players' phones reach this machine at: a private IPv4 address of a running interface,
// or the loopback address when the machine has no network.
QHostAddress lanAddress();
