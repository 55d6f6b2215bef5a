#pragma once

#include <QDateTime>

// Date-times are local wall-clock times kept as days since 30 December 1899; the fraction is the
// time of day.
namespace DateTime {

constexpr double minute = 1.0 / 1440.0;
constexpr double second = 1.0 / 86400.0;
// 31 December 9999, 23:59:59.999: the last moment the database takes and a date-time can be written.
constexpr double latest = 2958465.0 + 86399999.0 / 86400000.0;

double fromQDateTime(const QDateTime &dateTime);
QDateTime toQDateTime(double days);

// As the grids show a moment: the user's short date and long time, the date alone at midnight.
QString gridText(const QDateTime &moment);

} // namespace DateTime
