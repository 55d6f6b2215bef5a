/*
 * A QTableView styled by two local helpers. CellDelegate paints every body cell through
 * drawGridCell with the grid's font, alignment and wrap setting. HeaderView paints each header
 * section the same way on the header colour and adds its own dividing lines. The constructor fixes
 * the row and header heights, single whole-row selection and no editing. setGridModel() connects
 * the selection model so that each newly selected row emits rowChosen(), and mousePressEvent()
 * adds the case of pressing the row already selected.
 */
#include "gui/widgets/GridView.h"

#include "gui/widgets/GridCellRenderer.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

const QColor GridView::cellColor(243, 243, 255);
const QColor GridView::headerColor(194, 194, 255);

namespace {

class CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(GridView *grid)
        : QStyledItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Selected cells take the grid palette's highlight brush and highlighted-text colour; the
        // others take the fixed cellColor and the palette's Text colour.
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = m_grid->palette();
        const QBrush background = selected ? palette.brush(QPalette::Highlight) : QBrush(GridView::cellColor);
        const QColor text = selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
        drawGridCell(*painter, option.rect, index.data().toString(), m_grid->font(), text, background,
                     m_grid->cellAlignment(), m_grid->cellWordWrap());
    }

private:
    GridView *m_grid;
};

class HeaderView : public QHeaderView
{
public:
    explicit HeaderView(GridView *grid)
        : QHeaderView(Qt::Horizontal, grid)
        , m_grid(grid)
    {
    }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal).toString() : QString();
        // Drawing one pixel short on the right and bottom leaves those edges to the Mid-coloured
        // lines drawn next, which separate the sections and set the header off from the body.
        drawGridCell(*painter, rect.adjusted(0, 0, -1, -1), text, m_grid->font(),
                     m_grid->palette().color(QPalette::Text), QBrush(GridView::headerColor), m_grid->cellAlignment(),
                     m_grid->cellWordWrap());
        painter->save();
        painter->setPen(m_grid->palette().color(QPalette::Mid));
        painter->drawLine(rect.topRight(), rect.bottomRight());
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        painter->restore();
    }

private:
    GridView *m_grid;
};

} // namespace

GridView::GridView(const QString &name, const QString &spokenName, QWidget *parent)
    : QTableView(parent)
{
    setObjectName(name);
    setAccessibleName(spokenName);
    setHorizontalHeader(new HeaderView(this));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    // Header and rows are one font line high plus 6 pixels, whatever the cells hold.
    horizontalHeader()->setFixedHeight(fontMetrics().height() + 6);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the next control; the arrows move inside it.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setItemDelegate(new CellDelegate(this));
    // Base, Window and Button all take the cell colour, so parts of the view not covered by a
    // cell, such as the area below the last row, show it too.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, cellColor);
    colours.setColor(QPalette::Window, cellColor);
    colours.setColor(QPalette::Button, cellColor);
    setPalette(colours);
    horizontalHeader()->setPalette(colours);
}

void GridView::setGridModel(QAbstractItemModel *model, const QList<int> &columnWidths)
{
    setModel(model);
    for (int column = 0; column < columnWidths.size(); ++column)
        setColumnWidth(column, columnWidths[column]);
    // This connects to the selection model that setModel() has just made for this model. A cleared
    // selection emits nothing, because selectedRow() is then -1.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (const int row = selectedRow(); row >= 0)
            emit rowChosen(row);
    });
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    // The selection is read before the base class handles the press. Example: with row 3 selected,
    // a plain left press on row 3 changes nothing, so selectionChanged stays silent and
    // rowChosen(3) is emitted below. A press on row 5 changes the selection, and the lambda emits
    // rowChosen(5) instead.
    const int selectedBefore = selectedRow();
    QTableView::mousePressEvent(event);
    // A press on the row already selected selects nothing new, yet the user has chosen it again. With a
    // modifier the press may take the choice back instead, which the release decides.
    const int pressed = rowAt(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && pressed >= 0
        && pressed == selectedBefore && selectedRow() == selectedBefore)
        emit rowChosen(pressed);
}

int GridView::selectedRow() const
{
    // Without a selection model no row counts as selected.
    if (!selectionModel())
        return -1;
    const QModelIndexList selected = selectionModel()->selectedRows();
    // Single selection keeps at most one row selected, so the first is the only one.
    return selected.isEmpty() ? -1 : selected.first().row();
}

void GridView::clearSelectedRow()
{
    if (selectionModel())
        selectionModel()->clear();
}

void GridView::setCellAlignment(int alignment)
{
    m_alignment = alignment;
    // The delegate reads the setting at each paint, so repainting the viewport is enough for the
    // cells to use it.
    viewport()->update();
}

void GridView::setCellWordWrap(bool wordWrap)
{
    m_wordWrap = wordWrap;
    viewport()->update();
}
