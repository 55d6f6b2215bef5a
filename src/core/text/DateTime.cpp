/*
 * Converts between QDateTime and a count of days since 30 December 1899, where the whole part is
 * the date and the fraction is the local time of day, and formats moments for the grids.
 */
#include "core/text/DateTime.h"

#include <QLocale>

#include <cmath>

namespace {

const QDate epoch(1899, 12, 30);
constexpr qint64 msPerDay = 86400000;

} // namespace

double DateTime::fromQDateTime(const QDateTime &dateTime)
{
    // Converts to local time first, so the count describes local wall-clock time whatever zone the
    // QDateTime carries.
    const QDateTime local = dateTime.toLocalTime();
    const qint64 days = epoch.daysTo(local.date());
    const double fraction = local.time().msecsSinceStartOfDay() / double(msPerDay);
    return double(days) + fraction;
}

QDateTime DateTime::toQDateTime(double days)
{
    // Using floor rather than truncation keeps the fraction in [0, 1) for negative days: -0.25
    // gives whole -1 and fraction 0.75, which is 29 December 1899 at 18:00.
    const double whole = std::floor(days);
    const qint64 ms = std::llround((days - whole) * msPerDay);
    // Rounding to milliseconds can reach a full day (86400000 ms); ms / msPerDay carries that into
    // the date, and ms % msPerDay makes the time midnight.
    const QDate date = epoch.addDays(qint64(whole)).addDays(ms / msPerDay);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms % msPerDay)));
}

QString DateTime::gridText(const QDateTime &moment)
{
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(moment.date(), QLocale::ShortFormat);
    if (moment.time() == QTime(0, 0))
        return date;
    // The long time format's zone would say nothing: the moments are local.
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removes the format's zone letter and trims the space it leaves behind.
    timeFormat.remove(QLatin1Char('t'));
    return date + QLatin1Char(' ') + locale.toString(moment.time(), timeFormat.trimmed());
}
