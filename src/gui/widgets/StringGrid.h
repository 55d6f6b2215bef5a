#pragma once

#include <QTableWidget>

// A grid of texts with one header row, addressed like a string grid: column, row, where row 0 is
// the header and rows 1… are the data rows. Whole rows are selected and cells are never edited in
// place. Every cell, the header included, is drawn by drawGridCell().
class StringGrid : public QTableWidget
{
    Q_OBJECT

public:
    static const QColor cellColor;
    static const QColor headerColor;

    // `name` is the object name; `spokenName` is what a screen reader announces the grid as.
    StringGrid(const QString &name, const QString &spokenName, int columnCount, QWidget *parent = nullptr);

    // Header texts and column widths in pixels.
    void setHeaders(const QStringList &texts, const QList<int> &widths);

    // Rows including the header row.
    int gridRowCount() const;
    void setGridRowCount(int rows);

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // The row shown selected (1 for the first data row); 0 while none is. The current cell alone
    // does not count: the grid gets one with the keyboard focus without showing it selected.
    int selectedRow() const;
    void selectRow(int row);

    // Back to the header and one empty row.
    void clearRows();
    // Writes `rows` as the data rows in one go; no rows leave one empty row. With `spareRow` an
    // empty row follows them. The row count is set once, so that long lists fill quickly; the
    // selected row stays selected while it exists, and filling never reports a row as selected.
    void setRows(const QList<QStringList> &rows, bool spareRow = false);

    int cellAlignment() const { return m_alignment; }
    void setCellAlignment(int alignment);
    bool cellWordWrap() const { return m_wordWrap; }
    void setCellWordWrap(bool wordWrap);

signals:
    // A data row was chosen by mouse, keyboard or selectRow(): selected, or pressed again while selected.
    void rowSelected(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_alignment = 2;
    bool m_wordWrap = false;
};
