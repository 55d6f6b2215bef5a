/*
 * Builds the clock's time and information lines from a remaining span in days and from the next
 * level's ante and blinds.
 */
#include "clock/ClockTexts.h"

#include <cmath>

namespace {

constexpr double msPerDay = 86400000.0;

QChar digit(qint64 value)
{
    // Correct only for values 0 to 9, which the callers pass as single digits.
    return QChar(static_cast<char16_t>(u'0' + value));
}

QString blinds(const TLevel &level)
{
    // Parts are joined as given with no space before a label: ante first, then small and big
    // blind.
    return level.ante + QStringLiteral("/ SB:") + level.smallBlind + QStringLiteral("/ BB:") + level.bigBlind;
}

} // namespace

QString ClockTexts::remainingTime(double days)
{
    const qint64 ms = std::llround(days * msPerDay);
    // For 90.5 seconds, ms is 90,500, so minutes is 1 and seconds is 90 % 60 = 30, giving "01:30".
    const qint64 minutes = ms / 60000 % 60;
    const qint64 seconds = ms / 1000 % 60;
    const QChar text[] = {digit(minutes / 10), digit(minutes % 10), QChar(u':'), digit(seconds / 10),
                          digit(seconds % 10)};
    return QString(text, 5);
}

QString ClockTexts::levelTimeLine(double remainingDays)
{
    return QStringLiteral("Next Level in ") + remainingTime(remainingDays);
}

QString ClockTexts::levelInfoLine(qint32 currentLevel, const TLevel &nextLevel)
{
    return QStringLiteral("Current Level:") + QString::number(currentLevel) + QStringLiteral("Next-> Ante: ")
           + blinds(nextLevel);
}

QString ClockTexts::pauseTimeLine(double remainingDays)
{
    return QStringLiteral("Pause - Resume in ") + remainingTime(remainingDays);
}

QString ClockTexts::pauseInfoLine(const TLevel &nextLevel)
{
    return QStringLiteral("Next Level -> Ante: ") + blinds(nextLevel);
}
