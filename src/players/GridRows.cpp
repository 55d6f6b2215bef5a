/*
 * Fills a StringGrid's data rows from row 1 down, leaving row 0, using a list of string rows.
 */
#include "players/GridRows.h"

#include "app/StringGrid.h"

#include <QSignalBlocker>

void ShowGridRows(StringGrid &grid, const QList<QStringList> &rows, bool spareRow)
{
    // Filling is not the director selecting a row.
    const QSignalBlocker noSelectionSignals(grid);
    const qsizetype dataRows = qMax<qsizetype>(1, rows.size() + (spareRow ? 1 : 0));
    grid.setGridRowCount(static_cast<int>(dataRows) + 1);
    for (int row = 1; row <= dataRows; ++row) {
        // Rows past the data and short rows become empty cells, so two rows with spareRow fill
        // rows 1 to 3 and leave row 3 blank.
        const QStringList cells = row <= rows.size() ? rows[row - 1] : QStringList();
        for (int column = 0; column < grid.columnCount(); ++column)
            grid.setCell(column, row, cells.value(column));
    }
}
