#include "core/clock/ClockTexts.h"

#include <QStringBuilder>

#include <cmath>
#include <iterator>

namespace {

QChar digit(qint64 value)
{
    return QChar(static_cast<char16_t>(u'0' + value));
}

// A blind's digits (none for no blind) in a buffer of its own, so that the line holding them still
// takes one allocation.
class BlindDigits
{
public:
    explicit BlindDigits(const Blind &blind)
    {
        if (!blind)
            return;
        const bool negative = *blind < 0;
        qint64 magnitude = negative ? -static_cast<qint64>(*blind) : *blind;
        char16_t *const end = m_digits + std::size(m_digits);
        char16_t *begin = end;
        do {
            *--begin = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (negative)
            *--begin = u'-';
        m_shown = QStringView(begin, end);
    }
    BlindDigits(const BlindDigits &) = delete;
    BlindDigits &operator=(const BlindDigits &) = delete;

    QStringView shown() const { return m_shown; }

private:
    // A sign and the ten digits of the 32-bit range.
    char16_t m_digits[11];
    QStringView m_shown;
};

// The lead-in followed by "<ante>/ SB:<small blind>/ BB:<big blind>", built in one allocation: the
// level timer rebuilds the information line on every tick.
template <typename LeadIn>
QString blindsLine(const LeadIn &leadIn, const Level &level)
{
    return leadIn % BlindDigits(level.ante).shown() % QLatin1String("/ SB:") % BlindDigits(level.smallBlind).shown()
           % QLatin1String("/ BB:") % BlindDigits(level.bigBlind).shown();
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
