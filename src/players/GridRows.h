#pragma once

#include <QList>
#include <QStringList>

class StringGrid;

// Writes `rows` as the grid's data rows in one go; no rows leave one empty row. With `spareRow`
// an empty row follows them, as a refill stopped part-way leaves it. The row count is set once,
// so that long lists fill quickly, and the selected row stays selected while it exists.
void ShowGridRows(StringGrid &grid, const QList<QStringList> &rows, bool spareRow = false);
