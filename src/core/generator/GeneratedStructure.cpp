/*
 * Formats a generated structure for the preview table: one row a level with its start time and
 * average stack, and a colour-up row after each level a colour-up follows.
 */
#include "core/generator/GeneratedStructure.h"

#include "core/generator/ChipText.h"

#include <QtMath>

namespace {

QString startText(qint64 minutes)
{
    // 90 minutes reads "1:30".
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString averageText(double bigBlinds)
{
    // From 9.95 on, one decimal would read "10.0", so the value is shown whole: 12.4 reads "12",
    // 9.94 reads "9.9".
    if (bigBlinds >= 9.95)
        return ChipText::amount(qRound64(bigBlinds));
    return QString::number(bigBlinds, 'f', 1);
}

} // namespace

QStringList GeneratedStructure::previewHeaders()
{
    return {QStringLiteral("Level"), QStringLiteral("Small Blind"), QStringLiteral("Big Blind"),
            QStringLiteral("Ante"),  QStringLiteral("Starts"),      QStringLiteral("Avg Stack (BB)")};
}

QList<QStringList> GeneratedStructure::previewRows() const
{
    QList<QStringList> rows;
    for (qsizetype index = 0; index < levels.size(); ++index) {
        const BlindLevel &level = levels[index];
        // QList::value gives 0 past the end of a list, so a level without a start or average reads
        // "0:00" and "0.0".
        rows << QStringList{
            QString::number(index + 1),           ChipText::amount(level.smallBlind),
            ChipText::amount(level.bigBlind),     level.ante ? ChipText::amount(*level.ante) : QString(),
            startText(startMinutes.value(index)), averageText(averageStacks.value(index))};
        for (const ColourUp &colourUp : colourUps) {
            if (colourUp.afterLevel == index + 1)
                rows << QStringList{
                    QStringLiteral("Colour up"), colourUp.chipsText(), QString(), QString(), QString(), QString()};
        }
    }
    return rows;
}
