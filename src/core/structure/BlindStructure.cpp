#include "core/structure/BlindStructure.h"

namespace {

const QString yes = QStringLiteral("Yes");
const QString no = QStringLiteral("No");

} // namespace

Level LevelValues::toLevel() const
{
    return Level{QString::number(ante), QString::number(smallBlind), QString::number(bigBlind), pauseAfter ? yes : no};
}

BlindStructure::BlindStructure(QObject *parent)
    : QObject(parent)
{
}

void BlindStructure::appendLevel(const Level &level)
{
    m_levels.append(level);
    emit levelAppended(count() - 1);
}

void BlindStructure::replaceLevel(int index, const Level &level)
{
    m_levels[index] = level;
    emit levelReplaced(index);
}

void BlindStructure::removeLastLevel()
{
    if (m_levels.isEmpty())
        return;
    m_levels.removeLast();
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
        error = QStringLiteral("There is no level to edit in row %1.").arg(index + 1);
        return std::nullopt;
    }
    const Level &level = m_levels[index];
    const auto number = [&](const QString &text, const QString &caption, qint32 &target) {
        bool isNumber = false;
        target = text.toInt(&isNumber, 10);
        if (!isNumber) {
            error = QStringLiteral("Level %1 cannot be edited: its %2 \"%3\" is not a whole number.")
                        .arg(index + 1)
                        .arg(caption, text);
        }
        return isNumber;
    };
    LevelValues values;
    if (!number(level.ante, QStringLiteral("Ante"), values.ante)
        || !number(level.smallBlind, QStringLiteral("Small Blind"), values.smallBlind)
        || !number(level.bigBlind, QStringLiteral("Big Blind"), values.bigBlind))
        return std::nullopt;
    values.pauseAfter = level.pausesAfter();
    return values;
}
