#include "core/text/DateTime.h"

#include <cmath>

namespace {

const QDate epoch(1899, 12, 30);
constexpr qint64 msPerDay = 86400000;

} // namespace

double DateTime::fromQDateTime(const QDateTime &dateTime)
{
    const QDateTime local = dateTime.toLocalTime();
    const qint64 days = epoch.daysTo(local.date());
    const double fraction = local.time().msecsSinceStartOfDay() / double(msPerDay);
    return double(days) + fraction;
}

QDateTime DateTime::toQDateTime(double days)
{
    const double whole = std::floor(days);
    const qint64 ms = std::llround((days - whole) * msPerDay);
    const QDate date = epoch.addDays(qint64(whole)).addDays(ms / msPerDay);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms % msPerDay)));
}
