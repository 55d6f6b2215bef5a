/*
 * Refills a string grid from a query, one record a row from row 1 down, while the grid's signals
 * are blocked. A failed statement stops the fill and is shown as class and message.
 */
#include "stats/GridRefill.h"

#include "app/StringGrid.h"
#include "storage/DatabaseErrorReports.h"
#include "storage/Query.h"

#include <QSignalBlocker>

bool RefillGrid(StringGrid &grid, Prompter &prompter, Query &query, const RowWriter &writeRow)
{
    const QSignalBlocker noClicks(grid);
    grid.setGridRowCount(2);
    for (int column = 0; column < grid.columnCount(); ++column)
        grid.setCell(column, 1, QString());

    const bool complete = RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        query.open();
        for (int row = 1; !query.eof(); query.next(), ++row) {
            writeRow(query, row);
            grid.setGridRowCount(grid.gridRowCount() + 1);
        }
    });
    // Each record grows the grid by one, so an empty row always trails: 3 records take it from 2
    // to 5 rows, trimmed here to 4. With no records, or after a failure, the empty row stays.
    if (complete && grid.gridRowCount() > 2)
        grid.setGridRowCount(grid.gridRowCount() - 1);
    grid.setCurrentCell(-1, -1);
    return complete;
}
