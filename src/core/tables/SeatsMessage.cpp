/*
 * Collects every seated player's nickname, table and seat by walking each table's occupied seats,
 * sorts the list by nickname and writes it as one compact JSON object for the seats page.
 */
#include "core/tables/SeatsMessage.h"

#include "core/tables/SeatingPlan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

QByteArray seatsMessage(const SeatingPlan &plan)
{
    struct Seated
    {
        QString nickname;
        int table;
        int seat;
    };
    QList<Seated> seated;
    seated.reserve(plan.playerCount());
    for (const SeatingTable &table : plan.tables()) {
        for (const int seat : table.occupiedSeats())
            seated.append({table.at(seat).nickname, table.number(), seat});
    }
    std::sort(seated.begin(), seated.end(), [](const Seated &a, const Seated &b) {
        // Names are compared without case first; names that differ only in case fall back to the
        // case-sensitive compare, so "Anna" always precedes "anna" and only identical nicknames
        // tie.
        const int order = a.nickname.compare(b.nickname, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.nickname < b.nickname;
    });
    QJsonArray seats;
    for (const Seated &player : std::as_const(seated))
        seats.append(QJsonObject{{QStringLiteral("nickname"), player.nickname},
                                 {QStringLiteral("table"), player.table},
                                 {QStringLiteral("seat"), player.seat}});
    // Compact output has no spaces or line breaks.
    return QJsonDocument(QJsonObject{{QStringLiteral("seats"), seats}}).toJson(QJsonDocument::Compact);
}
