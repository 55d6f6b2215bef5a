/*
 * Collects every row before touching the grid, then hands them all to setRows in one call, with
 * the failure flag deciding whether the spare row stays.
 */
#include "gui/stats/GridRefill.h"

#include "gui/widgets/StringGrid.h"
#include "storage/DatabaseErrorReports.h"
#include "storage/Query.h"


bool RefillGrid(StringGrid &grid, Prompter &prompter, Query &query, const RowWriter &writeRow)
{
    QList<QStringList> rows;
    const bool complete = RunDatabaseOperation(prompter, DatabaseErrorReport::ClassAndMessage, [&] {
        for (query.open(); !query.eof(); query.next())
            rows << writeRow(query);
    });
    grid.setRows(rows, !complete);
    grid.setCurrentCell(-1, -1);
    return complete;
}
