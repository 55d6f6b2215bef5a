#pragma once

#include <QList>
#include <QString>

// What balancing needs to know before it can move a player: where the dealer button is at the table
// that gives one. The answer is one of the occupied seats; it is not kept, as the button moves every hand.
struct ButtonQuestion
{
    int table = 0;
    QList<int> occupiedSeats;
    // The table the player will go to.
    int receivingTable = 0;

    // "Table 3: which seat has the dealer button?"
    QString text() const { return QStringLiteral("Table %1: which seat has the dealer button?").arg(table); }

    friend bool operator==(const ButtonQuestion &, const ButtonQuestion &) = default;
};
