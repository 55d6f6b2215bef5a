/*
 * Holds the tournament's levels as a QObject. Each change to the list emits a signal naming the
 * affected index, or `levelsReset` for a whole new list. `editableValues()` turns a level into
 * plain numbers for the dialogs and refuses a level with an empty blind.
 */
#include "core/structure/BlindStructure.h"

#include <utility>

Level LevelValues::toLevel() const
{
    return Level{ante, smallBlind, bigBlind, pauseAfter};
}

BlindStructure::BlindStructure(QObject *parent)
    : QObject(parent)
{
}

void BlindStructure::appendLevel(const Level &level)
{
    m_levels.append(level);
    // After the append, count() - 1 is the new level's index.
    emit levelAppended(count() - 1);
}

void BlindStructure::replaceLevel(int index, const Level &level)
{
    // Index must be in range; operator[] does not check it.
    m_levels[index] = level;
    emit levelReplaced(index);
}

void BlindStructure::removeLastLevel()
{
    // An empty structure emits nothing.
    if (m_levels.isEmpty())
        return;
    m_levels.removeLast();
    // count() after the removal is the removed level's index: with 3 levels, index 2 goes and 2 is
    // emitted.
    emit lastLevelRemoved(count());
}

void BlindStructure::setLevels(const QList<Level> &levels)
{
    m_levels = levels;
    emit levelsReset();
}

std::optional<LevelValues> BlindStructure::editableValues(int index, QString &error) const
{
    if (index < 0 || index >= count()) {
        // Rows are one-based, so index 4 reads "row 5".
        error = QStringLiteral("There is no level to edit in row %1.").arg(index + 1);
        return std::nullopt;
    }
    const Level &level = m_levels[index];
    // The pairs bind references to the level's own fields, checked in the order ante, small blind,
    // big blind.
    const std::pair<const Blind &, QString> blinds[] = {{level.ante, QStringLiteral("Ante")},
                                                        {level.smallBlind, QStringLiteral("Small Blind")},
                                                        {level.bigBlind, QStringLiteral("Big Blind")}};
    for (const auto &[blind, caption] : blinds) {
        // An empty field has no number for the dialog's boxes to show.
        if (!blind) {
            error = QStringLiteral("Level %1 cannot be edited: its %2 \"\" is not a whole number.")
                        .arg(QString::number(index + 1), caption);
            return std::nullopt;
        }
    }
    return LevelValues{*level.ante, *level.smallBlind, *level.bigBlind, level.pauseAfter};
}
