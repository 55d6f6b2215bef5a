#pragma once

#include <QStringList>

#include <functional>

class Prompter;
class Query;
class StringGrid;

// The cells of one data row from the query's current record.
using RowWriter = std::function<QStringList(const Query &record)>;

// The one way the result and list grids are filled: back to a header and one empty row, then one
// row per record of the query, the spare row dropped at the end, so that no record leaves one
// empty row. A failure is shown as the class-and-message report and leaves the rows filled so far
// (and the spare row). Filling is not a click: it never reports a row as selected, and afterwards
// no row is current, so that the next click on any row counts. Returns whether every record was read.
bool RefillGrid(StringGrid &grid, Prompter &prompter, Query &query, const RowWriter &writeRow);
