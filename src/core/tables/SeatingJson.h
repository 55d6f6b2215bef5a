#pragma once

#include "core/tables/SeatingState.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The seating as JSON, for the journal. Reading checks every value, since the file may have been
// edited by hand: a value of the wrong kind, out of its range, not known or contradicting another (two
// players in one seat, one player in two) refuses the whole seating, with the reason.
namespace SeatingJson {

QJsonObject toJson(const SeatingState &state);
// The seating, or nothing with what is wrong in `problem`.
std::optional<SeatingState> fromJson(const QJsonObject &object, QString &problem);

} // namespace SeatingJson
