/*
 * A QTableWidget whose horizontal header serves as grid row 0, so callers address cells by column
 * and row, with data row r stored in table row r − 1. The delegate and the header view both paint
 * through drawGridCell with the grid's font, alignment and wrap setting, so changing either
 * setting only needs a viewport repaint. Selection covers single whole rows. rowSelected is
 * emitted from the selection model, or from mousePressEvent when the selected row is pressed
 * again. setRows blocks signals while it fills.
 */
#include "gui/widgets/StringGrid.h"

#include "gui/widgets/GridCellRenderer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

const QColor StringGrid::cellColor(243, 243, 255);
const QColor StringGrid::headerColor(194, 194, 255);

namespace {

class GridCellDelegate : public QStyledItemDelegate
{
public:
    explicit GridCellDelegate(StringGrid *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = m_grid->palette();
        // Selected cells take the palette's highlight colours. All other cells use the fixed cell
        // colour, whatever background an item holds.
        const QBrush background = selected ? palette.brush(QPalette::Highlight) : QBrush(StringGrid::cellColor);
        const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
        drawGridCell(*painter, option.rect, index.data().toString(), m_grid->font(), text, background,
                     m_grid->cellAlignment(), m_grid->cellWordWrap());
    }

private:
    StringGrid *m_grid;
};

class GridHeaderView : public QHeaderView
{
public:
    explicit GridHeaderView(StringGrid *grid)
        : QHeaderView(Qt::Horizontal, grid)
        , m_grid(grid)
    {
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        const QTableWidgetItem *item = m_grid->horizontalHeaderItem(logicalIndex);
        // The rectangle loses a pixel on the right and at the bottom so that the cell fill does
        // not cover the divider lines drawn next.
        drawGridCell(*painter, rect.adjusted(0, 0, -1, -1), item ? item->text() : QString(), m_grid->font(),
                     m_grid->palette().color(QPalette::Text), QBrush(StringGrid::headerColor),
                     m_grid->cellAlignment(), m_grid->cellWordWrap());
        painter->save();
        painter->setPen(m_grid->palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    StringGrid *m_grid;
};

} // namespace

StringGrid::StringGrid(const QString &name, const QString &spokenName, int columnCount, QWidget *parent)
    : QTableWidget(1, columnCount, parent)
{
    setObjectName(name);
    setAccessibleName(spokenName);
    setHorizontalHeader(new GridHeaderView(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    // The header and the rows are six pixels taller than a line of the font, and their size is
    // fixed, so rows do not resize to fit their contents.
    horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setItemDelegate(new GridCellDelegate(this));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, cellColor);
    colours.setColor(QPalette::Window, cellColor);
    colours.setColor(QPalette::Button, cellColor);
    setPalette(colours);
    horizontalHeader()->setPalette(colours);
    // Every column gets a header item up front, because setHeaders and setCell write into it
    // without checking that one exists.
    for (int column = 0; column < columnCount; ++column)
        setHorizontalHeaderItem(column, new QTableWidgetItem());
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Row 0 means no selection, so clearing the selection emits nothing.
        if (const int row = selectedRow(); row > 0)
            emit rowSelected(row);
    });
}

void StringGrid::setHeaders(const QStringList &texts, const QList<int> &widths)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (column < texts.size())
            horizontalHeaderItem(column)->setText(texts[column]);
        if (column < widths.size())
            setColumnWidth(column, widths[column]);
    }
}

int StringGrid::gridRowCount() const
{
    // The header counts as a row, so a table with 3 data rows is a grid of 4.
    return rowCount() + 1;
}

void StringGrid::setGridRowCount(int rows)
{
    // A count of 1 or less leaves no data rows: both 1 and 0 give a table of 0 rows.
    setRowCount(qMax(0, rows - 1));
}

QString StringGrid::cell(int column, int row) const
{
    if (row == 0) {
        const QTableWidgetItem *header = horizontalHeaderItem(column);
        return header ? header->text() : QString();
    }
    // Data row r lives in table row r − 1. A cell that was never written has no item and reads as
    // empty.
    const QTableWidgetItem *cellItem = item(row - 1, column);
    return cellItem ? cellItem->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString &text)
{
    if (row == 0) {
        horizontalHeaderItem(column)->setText(text);
        return;
    }
    // Writing past the last data row grows the table to reach it. For example, setCell on row 5 of
    // a table with 3 data rows adds rows 4 and 5.
    if (row > rowCount())
        setRowCount(row);
    QTableWidgetItem *cellItem = item(row - 1, column);
    if (cellItem)
        cellItem->setText(text);
    else
        setItem(row - 1, column, new QTableWidgetItem(text));
}

int StringGrid::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // selectedIndexes lists every cell of the selected row. With single, whole-row selection, the
    // row of the first index is enough.
    return selected.isEmpty() ? 0 : selected.first().row() + 1;
}

void StringGrid::selectRow(int row)
{
    // Making a cell in column 0 current selects its whole row under row selection. That runs the
    // selection handler, which emits rowSelected.
    setCurrentCell(row - 1, 0);
}

void StringGrid::clearRows()
{
    // Dropping to zero rows first discards every item, so the one remaining row comes back empty
    // instead of keeping the first row's texts.
    setRowCount(0);
    setRowCount(1);
}

void StringGrid::setRows(const QList<QStringList> &rows, bool spareRow)
{
    // Blocking the grid's own signals keeps rowSelected quiet while rows are added and removed
    // during filling.
    const QSignalBlocker noSelectionSignals(this);
    // There is always at least one data row. For example, 3 rows with a spare row give 4 data rows
    // and a grid of 5.
    const qsizetype dataRows = qMax<qsizetype>(1, rows.size() + (spareRow ? 1 : 0));
    setGridRowCount(static_cast<int>(dataRows) + 1);
    for (int row = 1; row <= dataRows; ++row) {
        // Rows beyond the list, whether the spare row or the lone empty row, are written with
        // empty texts. This also clears any texts that earlier rows left there.
        const QStringList cells = row <= rows.size() ? rows[row - 1] : QStringList();
        for (int column = 0; column < columnCount(); ++column)
            setCell(column, row, cells.value(column));
    }
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    // This is read before the base class handles the press, because the press may change the
    // selection.
    const int selectedBefore = selectedRow();
    QTableWidget::mousePressEvent(event);
    // A press on the row already selected selects nothing new, yet the user has chosen it again.
    const int pressed = rowAt(event->position().toPoint().y()) + 1;
    // With a modifier the press may take the choice back instead, which the release decides.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && pressed > 0
        && pressed == selectedBefore && selectedRow() == selectedBefore)
        emit rowSelected(pressed);
}

void StringGrid::setCellAlignment(int alignment)
{
    m_alignment = alignment;
    viewport()->update();
}

void StringGrid::setCellWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    viewport()->update();
}
