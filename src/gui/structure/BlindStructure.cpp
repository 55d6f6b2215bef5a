/*
 * Reads and writes levels in the Setup tab's level grid, which it refers to but does not own. The
 * Level cell of a row always gets the row number, and the pause flag is kept as the text "Yes" or
 * "No". The level editor, the level dialogs and the tournament file each build a temporary
 * BlindStructure over the same grid whenever they need it.
 */
#include "gui/structure/BlindStructure.h"

#include "gui/widgets/StringGrid.h"

namespace {

// Only the exact text "Yes" reads back as a pause; any other cell text counts as no pause.
const QString yes = QStringLiteral("Yes");
const QString no = QStringLiteral("No");

} // namespace

BlindStructure::BlindStructure(StringGrid &sgBlind)
    : m_grid(sgBlind)
{
}

int BlindStructure::rowCount() const
{
    return m_grid.gridRowCount();
}

bool BlindStructure::isEmpty() const
{
    // Fewer than 2 rows means only the header is left. Otherwise, a blank Level cell in row 1
    // marks the structure as empty.
    return rowCount() < 2 || m_grid.cell(Level, 1).isEmpty();
}

int BlindStructure::firstAddRow() const
{
    // For example, three levels make 4 rows, so the first Add writes row 4; the empty structure
    // reuses its blank row 1.
    return isEmpty() ? 1 : rowCount();
}

void BlindStructure::writeLevel(int row, const LevelValues &values)
{
    // Writing the row number keeps the level numbers in step with the rows.
    m_grid.setCell(Level, row, QString::number(row));
    m_grid.setCell(Ante, row, QString::number(values.ante));
    m_grid.setCell(SmallBlind, row, QString::number(values.smallBlind));
    m_grid.setCell(BigBlind, row, QString::number(values.bigBlind));
    m_grid.setCell(PauseAfter, row, values.pauseAfter ? yes : no);
}

std::optional<LevelValues> BlindStructure::levelValues(int row, QString &error) const
{
    if (m_grid.cell(Level, row).isEmpty()) {
        error = QStringLiteral("There is no level to edit in row %1.").arg(row);
        return std::nullopt;
    }
    // Sets error and returns false when the cell is not a base-10 whole number. Through the
    // short-circuit below, the first bad column stops the read and is the one named.
    const auto number = [&](Column column, const QString &caption, qint32 &target) {
        bool isNumber = false;
        target = m_grid.cell(column, row).toInt(&isNumber, 10);
        if (!isNumber) {
            error = QStringLiteral("Level %1 cannot be edited: its %2 \"%3\" is not a whole number.")
                        .arg(m_grid.cell(Level, row), caption, m_grid.cell(column, row));
        }
        return isNumber;
    };
    LevelValues values;
    if (!number(Ante, QStringLiteral("Ante"), values.ante)
        || !number(SmallBlind, QStringLiteral("Small Blind"), values.smallBlind)
        || !number(BigBlind, QStringLiteral("Big Blind"), values.bigBlind))
        return std::nullopt;
    values.pauseAfter = m_grid.cell(PauseAfter, row) == yes;
    return values;
}

void BlindStructure::deleteLastLevel()
{
    // Every level column of the last row is emptied first, so that row is blank even when it
    // stays.
    const int last = rowCount() - 1;
    for (int column = Level; column <= PauseAfter; ++column)
        m_grid.setCell(column, last, QString());
    // With 2 rows, row 1 is only emptied, which leaves the empty structure; with 4 rows, row 3 is
    // emptied and the count drops to 3.
    if (rowCount() > 2)
        m_grid.setGridRowCount(rowCount() - 1);
}

QList<LevelTexts> BlindStructure::levelRows() const
{
    QList<LevelTexts> rows;
    // Rows without a level number are skipped, and each kept entry records its grid row.
    for (int row = 1; row < rowCount(); ++row) {
        if (m_grid.cell(Level, row).isEmpty())
            continue;
        rows << LevelTexts{row, m_grid.cell(Ante, row), m_grid.cell(SmallBlind, row), m_grid.cell(BigBlind, row),
                           m_grid.cell(PauseAfter, row)};
    }
    return rows;
}

void BlindStructure::replaceLevels(const QList<LevelTexts> &levels)
{
    if (levels.isEmpty())
        return;
    const int count = static_cast<int>(levels.size());
    // One extra row for the header. Rows past count are cut off, and levels are renumbered 1…k
    // whatever their stored row field says.
    m_grid.setGridRowCount(count + 1);
    for (int row = 1; row <= count; ++row) {
        const LevelTexts &level = levels[row - 1];
        m_grid.setCell(Level, row, QString::number(row));
        m_grid.setCell(Ante, row, level.ante);
        m_grid.setCell(SmallBlind, row, level.smallBlind);
        m_grid.setCell(BigBlind, row, level.bigBlind);
        m_grid.setCell(PauseAfter, row, level.pauseAfter);
    }
}
