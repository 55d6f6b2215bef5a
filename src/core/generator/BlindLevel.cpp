#include "core/generator/BlindLevel.h"

#include "core/text/TrimmedText.h"
#include "core/text/WholeNumber.h"

QList<qint32> BlindLevel::amounts() const
{
    QList<qint32> all{smallBlind, bigBlind};
    if (ante)
        all << *ante;
    return all;
}

Level BlindLevel::toLevel() const
{
    return Level{ante ? QString::number(*ante) : QString(), QString::number(smallBlind), QString::number(bigBlind),
                 breakAfter ? QStringLiteral("Yes") : QStringLiteral("No")};
}

std::optional<BlindLevel> BlindLevel::fromLevel(const Level &level)
{
    const std::optional<qint32> smallBlind = parseWholeNumber(trimmedText(level.smallBlind));
    const std::optional<qint32> bigBlind = parseWholeNumber(trimmedText(level.bigBlind));
    if (!smallBlind || !bigBlind)
        return std::nullopt;
    BlindLevel blinds{*smallBlind, *bigBlind, std::nullopt, level.pausesAfter()};
    const QString anteText = trimmedText(level.ante);
    if (!anteText.isEmpty()) {
        const std::optional<qint32> ante = parseWholeNumber(anteText);
        if (!ante)
            return std::nullopt;
        if (*ante != 0)
            blinds.ante = ante;
    }
    return blinds;
}

QList<Level> toLevels(const QList<BlindLevel> &levels)
{
    QList<Level> converted;
    for (const BlindLevel &level : levels)
        converted << level.toLevel();
    return converted;
}
