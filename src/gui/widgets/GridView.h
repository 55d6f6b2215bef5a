#pragma once

#include <QTableView>

class QAbstractItemModel;

// A grid of texts under one header row, as every list of the program looks: the cell and header
// colours, grid lines, whole rows selected, cells never edited in place. Every cell, the header
// included, is painted by drawGridCell(), centred on one line.
class GridView : public QTableView
{
    Q_OBJECT

public:
    static const QColor cellColor;
    static const QColor headerColor;

    // `name` is the object name; `spokenName` is what a screen reader announces the grid as.
    GridView(const QString &name, const QString &spokenName, QWidget *parent = nullptr);

    // Shows the model (which the view does not own) with these column widths in pixels.
    void setGridModel(QAbstractItemModel *model, const QList<int> &columnWidths);

    // The row shown selected, from 0; -1 while none is. The current cell alone does not count: the
    // view gets one with the keyboard focus without showing it selected.
    int selectedRow() const;
    void clearSelectedRow();

    int cellAlignment() const { return m_alignment; }
    void setCellAlignment(int alignment);
    bool cellWordWrap() const { return m_wordWrap; }
    void setCellWordWrap(bool wordWrap);

signals:
    // A row was chosen by mouse, keyboard or selectRow(): selected, or pressed again while selected.
    void rowChosen(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_alignment = 2;
    bool m_wordWrap = false;
};
