#pragma once

#include "gui/widgets/GridView.h"

#include <QTest>

// Choosing rows of a grid as the director does, on the real widget.
namespace GridChoice {

// Shows the grid's window and gives the grid the keyboard focus without choosing a row. Unless the
// program has set a current cell before, Qt makes the first row current, but shows nothing selected.
inline void focusWithoutChoosing(GridView &grid)
{
    QWidget *window = grid.window();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    grid.clearFocus();
    grid.setFocus(Qt::TabFocusReason);
    QVERIFY(grid.hasFocus());
    QCOMPARE(grid.selectedRow(), -1);
}

// A mouse click on the first cell of a row (0 for the first).
inline void clickRow(GridView &grid, int row)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, 0));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.selectedRow(), row);
}

// The text of a cell as the grid shows it.
inline QString cell(const GridView &grid, int row, int column)
{
    return grid.model()->index(row, column).data().toString();
}

// The rows of a grid as it shows them, cells divided by "|".
inline QStringList rows(const GridView &grid)
{
    QStringList shown;
    for (int row = 0; row < grid.model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            cells << cell(grid, row, column);
        shown << cells.join(u'|');
    }
    return shown;
}

} // namespace GridChoice
