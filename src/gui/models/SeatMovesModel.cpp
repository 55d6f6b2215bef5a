/*
 * Shows the seating's moves through RecordsModel, one row per move. cellText turns each move into
 * its five column texts, and refresh reloads every move whenever moves are added or reset,
 * reversing them so the newest comes first.
 */
#include "gui/models/SeatMovesModel.h"

#include "core/tables/Seating.h"
#include "core/text/DateTime.h"

#include <algorithm>

namespace {

// Columns 4 and above all fall to the default and show the reason text.
QString cellText(const SeatMove &move, int column)
{
    switch (column) {
    case 0:
        // The stored time is converted and shown as hours and minutes only.
        return DateTime::toQDateTime(move.time).toString(QStringLiteral("HH:mm"));
    case 1:
        return move.nickname;
    case 2:
        return move.from.text();
    case 3:
        return move.to.text();
    default:
        return move.whyText();
    }
}

} // namespace

SeatMovesModel::SeatMovesModel(const Seating &seating, QObject *parent)
    : RecordsModel<SeatMove>({QStringLiteral("Time"), QStringLiteral("Nickname"), QStringLiteral("From"),
                              QStringLiteral("To"), QStringLiteral("Why")},
                             cellText, parent)
    , m_seating(seating)
{
    connect(&seating, &Seating::movesAdded, this, &SeatMovesModel::refresh);
    connect(&seating, &Seating::movesReset, this, &SeatMovesModel::refresh);
    // The first fill happens here, since the signals only fire on later changes.
    refresh();
}

void SeatMovesModel::refresh()
{
    QList<SeatMove> newestFirst = m_seating.moves();
    // The reversal works on the local copy, leaving the seating's own order untouched.
    std::reverse(newestFirst.begin(), newestFirst.end());
    setRecords(newestFirst);
}
