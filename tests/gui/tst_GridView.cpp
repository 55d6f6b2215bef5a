/*
 * Puts a GridView over a three-row RowsModel in a fresh window for each test and tells the current
 * cell apart from the chosen row. selectedRow gives the chosen row or -1, and rowChosen fires with
 * the row number. The tests drive the grid by mouse, keyboard or direct calls and record rowChosen
 * with a QSignalSpy, which chosenRows reads back as row numbers.
 */
#include "gui/models/RowsModel.h"
#include "gui/widgets/GridView.h"
#include "support/GridChoice.h"
#include "support/ModelTesters.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

// Which row of a grid counts as chosen, and when the grid says a row was chosen.
class TestGridView : public QObject
{
    Q_OBJECT

private:
    // Owns the whole widget tree: the model is its child, and the grid becomes one through the
    // layout, so resetting it in cleanup deletes all three.
    std::unique_ptr<QWidget> m_window;
    GridView *m_grid = nullptr;
    RowsModel *m_rows = nullptr;

    // Each recorded emission gives its first argument, the row, in emission order; repeats are
    // kept, so a double emission shows as two entries.
    QList<int> chosenRows(const QSignalSpy &spy)
    {
        QList<int> rows;
        for (const QList<QVariant> &arguments : spy)
            rows << arguments.first().toInt();
        return rows;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_rows = new RowsModel({u"ID"_s, u"Name"_s}, m_window.get());
        m_rows->setRows({{u"1"_s, u"Ann"_s}, {u"2"_s, u"Bob"_s}, {u"3"_s, u"Cleo"_s}});
        m_grid = new GridView(u"sgTest"_s, u"Test rows"_s);
        m_grid->setGridModel(m_rows, {40, 120});
        auto *layout = new QVBoxLayout(m_window.get());
        layout->addWidget(m_grid);
        m_window->resize(300, 200);
        checkModelsUnder(*m_window);
    }

    void cleanup() { m_window.reset(); }

    void currentCellAloneIsNoChoice()
    {
        QSignalSpy chosen(m_grid, &GridView::rowChosen);
        // Focus alone gives the grid a current index, yet no row may count as chosen.
        GridChoice::focusWithoutChoosing(*m_grid);
        QVERIFY(m_grid->currentIndex().isValid());
        // NoUpdate moves the current index without touching the selection, so row 2 must not
        // become chosen either.
        m_grid->selectionModel()->setCurrentIndex(m_rows->index(2, 1), QItemSelectionModel::NoUpdate);
        QCOMPARE(m_grid->selectedRow(), -1);
        QVERIFY(chosen.isEmpty());
    }

    void choosingARowSaysSoOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse") << u"mouse"_s;
        QTest::newRow("keyboard") << u"keyboard"_s;
        QTest::newRow("program") << u"program"_s;
    }

    void choosingARowSaysSoOnce()
    {
        QFETCH(QString, how);
        GridChoice::focusWithoutChoosing(*m_grid);
        // The spy starts after focusing, so only the choice itself is recorded.
        QSignalSpy chosen(m_grid, &GridView::rowChosen);
        if (how == u"mouse"_s) {
            GridChoice::clickRow(*m_grid, 1);
        } else if (how == u"keyboard"_s) {
            // Row 0 is made current without being chosen; Down then moves to row 1, the row the
            // other two ways choose.
            m_grid->selectionModel()->setCurrentIndex(m_rows->index(0, 0), QItemSelectionModel::NoUpdate);
            QTest::keyClick(m_grid, Qt::Key_Down);
        } else {
            m_grid->selectRow(1);
        }
        QCOMPARE(m_grid->selectedRow(), 1);
        QCOMPARE(chosenRows(chosen), QList<int>{1});
    }

    // A press on the row already chosen chooses it again, so that its details can be read again; with
    // Ctrl held, the press takes the choice back instead and nothing is chosen.
    void pressAfterARowIsChosen_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("selectedAfter");
        QTest::newRow("the chosen row again") << 1 << Qt::KeyboardModifiers() << QList<int>{1} << 1;
        QTest::newRow("the chosen row with Ctrl")
            << 1 << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<int>() << -1;
        QTest::newRow("another row") << 2 << Qt::KeyboardModifiers() << QList<int>{2} << 2;
        // Ctrl takes back only the row already chosen; on another row it chooses that row as a
        // plain press does.
        QTest::newRow("another row with Ctrl") << 2 << Qt::KeyboardModifiers(Qt::ControlModifier) << QList<int>{2} << 2;
    }

    void pressAfterARowIsChosen()
    {
        QFETCH(int, pressed);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QList<int>, chosen);
        QFETCH(int, selectedAfter);
        GridChoice::focusWithoutChoosing(*m_grid);
        GridChoice::clickRow(*m_grid, 1);
        // The spy starts after row 1 is chosen, so only the second press is counted.
        QSignalSpy chosenAfter(m_grid, &GridView::rowChosen);

        // The press goes to the viewport at the centre of the row's column 1, since the viewport
        // gets the mouse events.
        const QRect cell = m_grid->visualRect(m_rows->index(pressed, 1));
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, modifiers, cell.center());
        QCOMPARE(chosenRows(chosenAfter), chosen);
        QCOMPARE(m_grid->selectedRow(), selectedAfter);
    }

    void choiceClearedIsNoRow()
    {
        GridChoice::focusWithoutChoosing(*m_grid);
        GridChoice::clickRow(*m_grid, 2);
        QSignalSpy chosen(m_grid, &GridView::rowChosen);
        // Clearing is silent: no rowChosen is sent for the row that stops being chosen.
        m_grid->clearSelectedRow();
        QCOMPARE(m_grid->selectedRow(), -1);
        QVERIFY(chosen.isEmpty());
        // The next press on the row that was chosen is a new choice.
        GridChoice::clickRow(*m_grid, 2);
        QCOMPARE(chosenRows(chosen), QList<int>{2});
    }

    void gridWithoutModelHasNoChoice()
    {
        // Built without setGridModel, so selectedRow and clearSelectedRow must cope with having no
        // model.
        GridView grid(u"sgEmpty"_s, u"Empty"_s);
        QCOMPARE(grid.selectedRow(), -1);
        grid.clearSelectedRow();
        QCOMPARE(grid.selectedRow(), -1);
    }
};

QTEST_MAIN(TestGridView)
#include "tst_GridView.moc"
