#include "core/clock/ClockTexts.h"

#include <QStringBuilder>

#include <cmath>

namespace {

QChar digit(qint64 value)
{
    return QChar(static_cast<char16_t>(u'0' + value));
}

// The lead-in followed by "<ante>/ SB:<small blind>/ BB:<big blind>", built in one allocation: the
// level timer rebuilds the information line on every tick.
template <typename LeadIn>
QString blindsLine(const LeadIn &leadIn, const Level &level)
{
    return leadIn % level.ante % QLatin1String("/ SB:") % level.smallBlind % QLatin1String("/ BB:") % level.bigBlind;
}

} // namespace

QString ClockTexts::remainingTime(Span span)
{
    const qint64 ms = std::llround(span.count());
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 % 60;
    const qint64 seconds = ms / 1000 % 60;
    const QChar minutesAndSeconds[] = {digit(minutes / 10), digit(minutes % 10), QChar(u':'), digit(seconds / 10),
                                       digit(seconds % 10)};
    const QStringView shortForm(minutesAndSeconds, 5);
    if (hours == 0)
        return shortForm.toString();
    return QString::number(hours) % QLatin1Char(':') % shortForm;
}

QString ClockTexts::levelTimeLine(Span remaining)
{
    return QLatin1String("Next Level in ") % remainingTime(remaining);
}

QString ClockTexts::levelInfoLine(qint32 currentLevel, const Level &nextLevel)
{
    const QString number = QString::number(currentLevel);
    return blindsLine(QLatin1String("Current Level:") % number % QLatin1String("Next-> Ante: "), nextLevel);
}

QString ClockTexts::pauseTimeLine(Span remaining)
{
    return QLatin1String("Pause - Resume in ") % remainingTime(remaining);
}

QString ClockTexts::pauseInfoLine(const Level &nextLevel)
{
    return blindsLine(QLatin1String("Next Level -> Ante: "), nextLevel);
}
