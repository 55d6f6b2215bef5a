#pragma once

#include <QByteArray>

class SeatingPlan;

// Every seated player as the seats page receives it, sorted by nickname without regard to case:
// {"seats":[{"nickname":"Anna","table":1,"seat":4},…]}.
QByteArray seatsMessage(const SeatingPlan &plan);
