/*
 * Builds the short texts shown for a move: the reason, with the broken table's number filled in
 * for a broken table, and the nickname with where the player now sits.
 */
#include "core/tables/SeatMove.h"

QString SeatMove::whyText() const
{
    switch (why) {
    case Why::Balance:
        return QStringLiteral("Balance");
    case Why::TableBroken:
        return QStringLiteral("Table %1 broken").arg(brokenTable);
    case Why::FinalTable:
        return QStringLiteral("Final table");
    case Why::LateEntry:
        return QStringLiteral("Late entry");
    case Why::ByHand:
        break;
    }
    return QStringLiteral("By hand");
}

QString SeatMove::line() const
{
    return nickname + QStringLiteral(" \u2192 ") + to.text();
}
