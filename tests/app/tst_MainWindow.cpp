/*
 * Qt Test suite that drives the program's main window through a program started before each test
 * and finished after it. It checks the window's title, tabs, grids, control placement, captions,
 * accessibility, dialogs and close behaviour. Each test finds controls by object name and compares
 * them with fixed values. It reads tournament state through tournament() and writes to the
 * database through m_app. Before any action that asks the user a question, m_env's prompter is
 * loaded with the answers. The data-driven tests pair a _data slot that builds the rows with a
 * test slot that fetches them.
 */
#include "core/Tournament.h"
#include "core/structure/TournamentFile.h"
#include "gui/MainWindow.h"
#include "gui/dialogs/AboutDialog.h"
#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/GridView.h"
#include "gui/widgets/IntegerEdit.h"
#include "storage/Database.h"
#include "storage/PlayerRegister.h"
#include "storage/ResultRecorder.h"
#include "support/GridChoice.h"
#include "support/ProgramTestCase.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// Each private slot is a test that Qt Test runs in declaration order, wrapped by init and cleanup.
// The private section holds only helpers and state, which the runner never calls.
class TestMainWindow : public ProgramTestCase
{
    Q_OBJECT

private slots:
    // Runs before every test, so each test starts with a new program.
    void init()
    {
        startProgram();
        // window can only be read after startProgram, because it comes from m_app's main window.
        window = &m_app->mainWindow();
    }

    // Pairs with init so that no state from one test reaches the next.
    void cleanup() { finishProgram(); }

    // The minimum size may be smaller than 800 × 560 but not larger. The tab captions are compared
    // exactly, including their & mnemonics; "Tables" has none.
    void frameAtStart()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("[r5VedevEdudu v2.1]"));
        QCOMPARE(window->size(), QSize(1024, 768));
        QVERIFY(window->minimumSize().width() <= 800 && window->minimumSize().height() <= 560);
        const auto *tabs = widget<QTabWidget>(QStringLiteral("pControl"));
        QCOMPARE(tabs->count(), 5);
        QCOMPARE(tabs->tabText(0), QStringLiteral("&Setup"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("&Timer"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("&Results"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Tables"));
        QCOMPARE(tabs->tabText(4), QStringLiteral("Lea&gue"));
        QCOMPARE(tabs->currentWidget(), widget<QWidget>(QStringLiteral("tabSetup")));
    }

    // A fresh tournament has a stopped clock and no entrants. Its next place counter starts at 0,
    // and both the stored name and the label showing it are empty.
    void workspaceAtStart()
    {
        QVERIFY(!tournament().clock().isRunning());
        QVERIFY(tournament().entrants().isEmpty());
        QCOMPARE(tournament().entrants().nextPlace(), 0);
        QVERIFY(tournament().settings().name().isEmpty());
        QVERIFY(widget<QLabel>(QStringLiteral("ltName"))->text().isEmpty());
    }

    // Before a start, only the start button is enabled, sound is on and the clock phase is Idle.
    void clockDisplayEmptyAtStart()
    {
        // The label name is passed as the failure message, so a failure shows which label was not
        // empty.
        for (const char *name : {"lAnte", "lSmallBlind", "lBigBlind", "lTime", "lInfo"})
            QVERIFY2(widget<QLabel>(QLatin1String(name))->text().isEmpty(), name);
        QVERIFY(widget<QLabel>(QStringLiteral("lPauseAfter"))->isHidden());
        QVERIFY(widget<QPushButton>(QStringLiteral("btnStart"))->isEnabled());
        QVERIFY(!widget<QPushButton>(QStringLiteral("btnPause"))->isEnabled());
        QVERIFY(!widget<QPushButton>(QStringLiteral("btnEnd"))->isEnabled());
        QVERIFY(widget<QCheckBox>(QStringLiteral("cbSound"))->isChecked());
        QCOMPARE(tournament().clock().phase(), TournamentClock::Phase::Idle);
    }

    // The stored data folder keeps its trailing slash, while the open-dialog folder drops it. For
    // example, "<root>/Data/" becomes "<root>/Data".
    void dataDirectoryEndsWithSeparator()
    {
        const QString dataDirectory = m_env->services.dataFolder;
        QCOMPARE(dataDirectory, m_env->folder.path() + QStringLiteral("/Data/"));
        const TournamentFile file(tournament().settings(), tournament().structure(), dataDirectory);
        QCOMPARE(file.openDialogFolder(), m_env->folder.path() + QStringLiteral("/Data"));
    }

    // Rebuilds the environment with no data folder and creates a lowercase "data" folder. The new
    // program must use that folder rather than create "Data".
    void existingDataFolderIsUsedWhateverItsCase()
    {
        // The old application is dropped before the environment whose services it was made from is
        // replaced.
        m_app.reset();
        m_env = std::make_unique<TestEnvironment>(TestEnvironment::NoDataFolder);
        QVERIFY(QDir(m_env->folder.path()).mkdir(QStringLiteral("data")));
        // The folder is looked up again after mkdir, so the services see the new folder before the
        // application is built from them.
        m_env->findFoldersAgain();
        m_app = std::make_unique<Application>(m_env->services);
        QCOMPARE(m_env->services.dataFolder, m_env->folder.path() + QStringLiteral("/data/"));
        // The database file is created inside the existing lowercase folder.
        QVERIFY(QFile::exists(m_env->folder.path() + QStringLiteral("/data/R5BTDB.FDB")));
        QVERIFY(!QDir(m_env->folder.path() + QStringLiteral("/Data")).exists());
    }

    // One row per grid, holding its header texts and column widths in pixels. The two lists must
    // be the same length: sgBlind, for example, has five headers and five widths.
    void gridsHaveHeaderAndOneEmptyRow_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("sgBlind") << QStringLiteral("sgBlind")
                                 << QStringList{QStringLiteral("Level"), QStringLiteral("Ante"),
                                                QStringLiteral("Small Blind"), QStringLiteral("Big Blind"),
                                                QStringLiteral("Pause after")}
                                 << QList<int>{50, 55, 100, 100, 100};
        QTest::newRow("sgPlayerIn") << QStringLiteral("sgPlayerIn")
                                    << QStringList{QStringLiteral("ID"), QStringLiteral("Nickname"),
                                                   QStringLiteral("$-Spent"), QStringLiteral("Finished in Place")}
                                    << QList<int>{50, 170, 70, 120};
        QTest::newRow("sgResultP") << QStringLiteral("sgResultP")
                                   << QStringList{QStringLiteral("ID"),          QStringLiteral("Player"),
                                                  QStringLiteral("Played"),      QStringLiteral("$-Spent"),
                                                  QStringLiteral("$-Won"),       QStringLiteral("$-Netto"),
                                                  QStringLiteral("In The Money")}
                                   << QList<int>{20, 150, 90, 90, 90, 90, 100};
        QTest::newRow("sgResultT") << QStringLiteral("sgResultT")
                                   << QStringList{QStringLiteral("ID"),       QStringLiteral("Tournament"),
                                                  QStringLiteral("Date"),     QStringLiteral("Players"),
                                                  QStringLiteral("Finished"), QStringLiteral("$-Spent"),
                                                  QStringLiteral("$-Won"),    QStringLiteral("$-Netto")}
                                   << QList<int>{20, 200, 170, 70, 70, 90, 90, 90};
        QTest::newRow("sgResultTD") << QStringLiteral("sgResultTD")
                                    << QStringList{QStringLiteral("Player"), QStringLiteral("Finished"),
                                                   QStringLiteral("$-Spent"), QStringLiteral("$-Won"),
                                                   QStringLiteral("$-Netto")}
                                    << QList<int>{150, 90, 90, 90, 90};
    }

    // Each grid must show exactly its headers at exactly those widths, with one empty row,
    // whole-row selection and no in-place editing.
    void gridsHaveHeaderAndOneEmptyRow()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        const auto *found = window->findChild<GridView *>(grid);
        QVERIFY(found);
        const QAbstractItemModel *model = found->model();
        // The loop indexes widths by column, so this check also guards against a widths list
        // shorter than the headers.
        QCOMPARE(model->columnCount(), headers.size());
        QCOMPARE(model->rowCount(), 1);
        for (int column = 0; column < headers.size(); ++column) {
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers[column]);
            QCOMPARE(found->columnWidth(column), widths[column]);
            QVERIFY(GridChoice::cell(*found, 0, column).isEmpty());
        }
        QCOMPARE(found->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(found->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    // Positions are only final after the window is shown and posted layout events are processed.
    // That is why both steps come before any geometry is read.
    void setupControlsInPlace()
    {
        window->show();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(widget<QWidget>(QStringLiteral("sgPlayerIn"))->pos(), QPoint(8, 432));
        // The expected point works out to (440, 388): three 144-pixel steps right and four
        // 38-pixel steps down from (8, 236).
        QCOMPARE(widget<QWidget>(QStringLiteral("ep20"))->pos(), QPoint(8 + 3 * 144, 236 + 4 * 38));
        QCOMPARE(widget<QWidget>(QStringLiteral("pRechts"))->width(), 592);
        // Captions are compared character for character, including the trailing space in
        // "El&iminate " and the joined words in "&LoadTournament".
        const QList<QPair<QString, QString>> buttons = {
            {QStringLiteral("btnNewTournament"), QStringLiteral("&New Tournament")},
            {QStringLiteral("btnLoadTournament"), QStringLiteral("&LoadTournament")},
            {QStringLiteral("btnSaveTournament"), QStringLiteral("Sa&ve Tournament")},
            {QStringLiteral("btnAddLevel"), QStringLiteral("&Add Level")},
            {QStringLiteral("btnEditLevel"), QStringLiteral("&Edit Level")},
            {QStringLiteral("btnDeleteLevel"), QStringLiteral("&Delete Level")},
            {QStringLiteral("btnClearData"), QStringLiteral("Clear Tourna&mentresults")},
            {QStringLiteral("btnAddPlayer"), QStringLiteral("Add / Edit &Player")},
            {QStringLiteral("btnBuyInPlayer"), QStringLiteral("&BuyIn Player")},
            {QStringLiteral("btnCalc"), QStringLiteral("&Calculate Price Structure")},
            {QStringLiteral("btnAddon"), QStringLiteral("Add&On/ReBuy")},
            {QStringLiteral("btnEliminate"), QStringLiteral("El&iminate ")},
            {QStringLiteral("btnReset"), QStringLiteral("Reset Places")},
        };
        for (const auto &[name, caption] : buttons)
            QCOMPARE(widget<QAbstractButton>(name)->text(), caption);
        QCOMPARE(widget<QAbstractButton>(QStringLiteral("btnReset"))->toolTip(),
                 QStringLiteral("Resets the Finished Places"));
        const auto *logo = widget<ClickableLabel>(QStringLiteral("Image2"));
        QCOMPARE(logo->toolTip(), QStringLiteral("About r5RadizEdov"));
        QCOMPARE(logo->size(), QSize(82, 22));
        // The prize total and player count are display-only. The prize total also takes no
        // keyboard focus, while the buy-in field is editable and starts at 0.
        const auto *prizeTotal = widget<IntegerEdit>(QStringLiteral("ePriceTotal"));
        QVERIFY(prizeTotal->isReadOnly());
        QVERIFY(widget<IntegerEdit>(QStringLiteral("ePlayer"))->isReadOnly());
        QCOMPARE(prizeTotal->focusPolicy(), Qt::NoFocus);
        const auto *buyIn = widget<IntegerEdit>(QStringLiteral("eBuyIn"));
        QVERIFY(!buyIn->isReadOnly());
        // Only the right-alignment bit is masked out, so vertical alignment flags do not affect
        // the check.
        QCOMPARE(buyIn->alignment() & Qt::AlignRight, Qt::AlignRight);
        QCOMPARE(buyIn->value(), 0);
        QVERIFY(window->findChild<IntegerEdit *>(QStringLiteral("ep20")));
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("lp20")));
        QCOMPARE(widget<QLabel>(QStringLiteral("lp7"))->text(), QStringLiteral("="));
        // A place's box is named by its caption.
        for (const auto &[place, caption] :
             {std::pair(3, "3rd Place %"), std::pair(4, "4th Place %"), std::pair(11, "11th Place %")}) {
            // The label name is built from the place number: place 3 gives "ep3Label". Its buddy
            // must be the field named "ep3".
            const auto *title = window->findChild<QLabel *>(QStringLiteral("ep%1Label").arg(place));
            QVERIFY(title);
            QCOMPARE(title->text(), QLatin1String(caption));
            QCOMPARE(title->buddy(), widget<IntegerEdit>(QStringLiteral("ep%1").arg(place)));
        }
    }

    // At 1024 × 768 the clock's panels and figures are as they have always been, within a few pixels.
    void timerControlsInPlace()
    {
        window->show();
        // The Timer tab is made current before events are processed, so its hidden page gets laid
        // out before sizes are read.
        widget<QTabWidget>(QStringLiteral("pControl"))->setCurrentWidget(widget<QWidget>(QStringLiteral("tabTimer")));
        QCoreApplication::sendPostedEvents();
        // Allows 4 pixels either way: for an expected width of 305, any actual width from 301 to
        // 309 passes.
        const auto near = [](int actual, int expected) { return qAbs(actual - expected) <= 4; };
        // On failure, the message gives the widget name and its actual width and height, which
        // shows how far off it was.
        const auto nearSize = [&](const char *name, const QSize &expected) {
            const QSize actual = widget<QWidget>(QLatin1String(name))->size();
            QVERIFY2(near(actual.width(), expected.width()) && near(actual.height(), expected.height()),
                     qPrintable(QStringLiteral("%1: %2 × %3").arg(name).arg(actual.width()).arg(actual.height())));
        };
        for (const char *panel : {"pAnte", "pSmallBlind", "pBigBlind"})
            nearSize(panel, QSize(305, 153));
        nearSize("pTIme", QSize(937, 131));
        nearSize("pInfo", QSize(937, 65));
        nearSize("pchipsLinks", QSize(150, 318));
        nearSize("pBtnDown", QSize(1016, 42));
        // Font sizes use the same 4-pixel tolerance; only the time label is also required to be
        // underlined.
        QVERIFY(near(widget<QLabel>(QStringLiteral("lAnte"))->font().pixelSize(), 64));
        const auto *time = widget<QLabel>(QStringLiteral("lTime"));
        QVERIFY(near(time->font().pixelSize(), 64));
        QVERIFY(time->font().underline());
        QVERIFY(near(widget<QLabel>(QStringLiteral("lInfo"))->font().pixelSize(), 27));
        QCOMPARE(widget<QLabel>(QStringLiteral("lPauseAfter"))->text(), QStringLiteral("Pause after this Level"));
        // names and values are parallel lists; each slot's value label must show the default value
        // at the same index.
        const QStringList names = {QStringLiteral("lwhite"), QStringLiteral("lred"),   QStringLiteral("lblue"),
                                   QStringLiteral("lGreen"), QStringLiteral("lBlack"), QStringLiteral("lPurp")};
        const QStringList values = {QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                                    QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("500")};
        for (int slot = 0; slot < names.size(); ++slot) {
            const auto *value = widget<ClickableLabel>(names[slot]);
            QCOMPARE(value->text(), values[slot]);
            QCOMPARE(value->toolTip(), QStringLiteral("Click or press Enter to assign a new value"));
            // The colour label's name uses the slot index, from "ichip0" to "ichip5", matching the
            // value label in the same slot.
            QCOMPARE(widget<ClickableLabel>(QStringLiteral("ichip%1").arg(slot))->toolTip(),
                     QStringLiteral("Click or press Enter to change Chip Color"));
        }
        QCOMPARE(widget<QAbstractButton>(QStringLiteral("btnStart"))->text(), QStringLiteral("St&art Tournament"));
        QCOMPARE(widget<QAbstractButton>(QStringLiteral("btnPause"))->text(), QStringLiteral("&Pause Tournament"));
        QCOMPARE(widget<QAbstractButton>(QStringLiteral("btnEnd"))->text(), QStringLiteral("&End Tournament"));
        QCOMPARE(widget<QAbstractButton>(QStringLiteral("btnSaveChip"))->text(),
                 QStringLiteral("&Load/Save Chip Values"));
        QCOMPARE(widget<QAbstractButton>(QStringLiteral("cbSound"))->text(), QStringLiteral("Enable Sounds"));
        QCOMPARE(widget<QWidget>(QStringLiteral("Image1"))->size(), QSize(120, 35));
    }

    // The player statistics are read again each time the Results tab comes up, not while it is hidden.
    void resultsTabReadsTheStatisticsWhenShown()
    {
        window->show();
        auto *tabs = widget<QTabWidget>(QStringLiteral("pControl"));
        const auto *players = widget<GridView>(QStringLiteral("sgResultP"));
        // One registered player and one stored tournament are written straight to the database
        // while the Results tab is not current.
        PlayerRegister(m_app->database()).save(RegisteredPlayer{QString(), QStringLiteral("Anna"), {}, {}, {}});
        TournamentRecord friday;
        friday.name = QStringLiteral("Friday");
        friday.players = 1;
        ResultRecorder(m_app->database()).store(friday, {ResultRecord{1, 1, 10, 20.0}});

        // With the Timer tab current, the players grid must still be empty. This shows the
        // statistics were not read while the Results tab was hidden.
        tabs->setCurrentWidget(widget<QWidget>(QStringLiteral("tabTimer")));
        QVERIFY(GridChoice::cell(*players, 0, 1).isEmpty());
        // Making the Results tab current is what loads the data, so the player name appears in
        // column 1.
        tabs->setCurrentWidget(widget<QWidget>(QStringLiteral("tabResult")));
        QCOMPARE(GridChoice::cell(*players, 0, 1), QStringLiteral("Anna"));
    }

    void everyControlHasAnAccessibleName()
    {
        // Every child widget is scanned, but only buttons, line edits, item views and clickable
        // labels are checked.
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLineEdit *>(widget)
                && !qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<ClickableLabel *>(widget))
                continue;
            // Only the program's own controls; a grid's header is read through the grid itself.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QHeaderView *>(widget))
                continue;
            // Each remaining control needs an accessible interface with a non-empty name. The
            // failure message gives its object name and class.
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(
                !accessible->text(QAccessible::Name).isEmpty(),
                qPrintable(widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className())));
        }
    }

    void everyLabelShowsPlainText()
    {
        // Labels show names and values from files and the database, which are never markup.
        int labels = 0;
        // Every label under the window is checked, with no exceptions by name.
        for (QLabel *label : window->findChildren<QLabel *>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            ++labels;
        }
        // More than 60 labels must be found, so the loop cannot pass just because it found almost
        // none.
        QVERIFY(labels > 60);
    }

    void gridCellsReadableByScreenReader()
    {
        Entrant anna;
        anna.nickname = QStringLiteral("Anna");
        // One entrant is enough to fill row 0 of the entrants grid.
        tournament().entrants().setEntrants({anna});
        QAccessibleInterface *table =
            QAccessible::queryAccessibleInterface(widget<GridView>(QStringLiteral("sgPlayerIn")));
        QVERIFY(table && table->tableInterface());
        // Cell (0, 1) is the Nickname column of sgPlayerIn, so its accessible name must be the
        // entrant's nickname.
        QAccessibleInterface *cell = table->tableInterface()->cellAt(0, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Anna"));
    }

    // The windows are made when first opened, as windows of the main window with their captions (a level
    // window names the level); all
    // but the about window keep the main window waiting.
    void windowsWithTheirCaptions()
    {
        // No dialog exists yet, which is what shows that dialogs are only made when first opened.
        QVERIFY(window->findChildren<QDialog *>().isEmpty());
        window->show();
        // A name, a buy-in and one level give the openers something to work on. With one level
        // present, the add window names level 2 and the edit window names level 1.
        tournament().settings().setName(QStringLiteral("Friday"));
        tournament().settings().setBuyIn(10);
        tournament().structure().appendLevel(Level{0, 10, 20, false});
        const QList<QPair<QString, QString>> expected = {
            {QStringLiteral("btnAddLevel"), QStringLiteral("[Add Level 2]")},
            {QStringLiteral("btnEditLevel"), QStringLiteral("[Edit Level 1]")},
            {QStringLiteral("Image2"), QStringLiteral("[r5RodevOdezi]")},
            {QStringLiteral("btnAddPlayer"), QStringLiteral("[Add/Edit Player]")},
            {QStringLiteral("btnBuyInPlayer"), QStringLiteral("[Add Player to the Tournament]")},
            {QStringLiteral("btnSaveChip"), QStringLiteral("[Manage Chip Values]")},
            {QStringLiteral("btnClearData"), QStringLiteral("[Clear Database]")},
            {QStringLiteral("btnEnd"), QStringLiteral("[Tournament Results]")},
        };
        // For each opener, the current dialogs are listed, the opener is clicked, and the opened
        // window is the dialog that was not in that list.
        for (const auto &[opener, caption] : expected) {
            const QList<QDialog *> before = window->findChildren<QDialog *>();
            // Editing needs a chosen level, so row 0 of the level grid is clicked first.
            if (opener == QStringLiteral("btnEditLevel"))
                GridChoice::clickRow(*widget<GridView>(QStringLiteral("sgBlind")), 0);
            // Ending needs a running clock with an entrant, and two Yes answers queued before the
            // click.
            if (opener == QStringLiteral("btnEnd"))
                endWithOneEntrant();
            // Buttons are clicked directly; the logo is a ClickableLabel, so it gets a real mouse
            // click instead.
            if (auto *button = qobject_cast<QAbstractButton *>(widget<QWidget>(opener)))
                button->click();
            else
                QTest::mouseClick(widget<QWidget>(opener), Qt::LeftButton);
            // If several new dialogs appear, the last one in findChildren order is taken.
            QDialog *opened = nullptr;
            for (QDialog *dialog : window->findChildren<QDialog *>()) {
                if (!before.contains(dialog))
                    opened = dialog;
            }
            QVERIFY2(opened, qPrintable(caption));
            QCOMPARE(opened->windowTitle(), caption);
            QVERIFY2(opened->isVisible(), qPrintable(caption));
            // Every window must be modal except the one whose caption matches the about window.
            QCOMPARE(opened->isModal(), caption != QStringLiteral("[r5RodevOdezi]"));
            // The dialog is hidden rather than destroyed, so it remains in the list taken at the
            // start of the next pass.
            opened->hide();
        }
    }

    // One row for the logo on each tab: Image1 on Timer and Image2 on Setup.
    void logosOpenTheAboutDialog_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::newRow("Timer tab") << QStringLiteral("Image1");
        QTest::newRow("Setup tab") << QStringLiteral("Image2");
    }

    // The logo must show a pointing-hand cursor, and a click must open a visible, non-modal
    // AboutDialog.
    void logosOpenTheAboutDialog()
    {
        QFETCH(QString, logo);
        window->show();
        auto *picture = window->findChild<ClickableLabel *>(logo);
        QVERIFY(picture);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(picture, Qt::LeftButton);
        const auto *about = window->findChild<AboutDialog *>();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
    }

    // Closing while the clock runs must ask exactly one question. Once it is answered Yes, the
    // window closes and the database is disconnected.
    void closingARunningTournamentAsksFirst()
    {
        window->show();
        tournament().clock().start();
        QVERIFY(tournament().clock().isRunning());
        QVERIFY(m_app->databaseConnected());
        // The answer is queued before close() because the question is asked during the close.
        m_env->prompter.answerYes();
        QVERIFY(window->close());
        QVERIFY(!m_app->database().isConnected());
        // The prompter records each question asked, so the list shows exactly one was asked and
        // gives its wording.
        QCOMPARE(m_env->prompter.texts(),
                 QStringList{QStringLiteral("A tournament is running. Close r5VedevEdudu anyway?")});
    }

private:
    // Starts the clock with one entrant who finished first and ends it, saying Yes to recording.
    void endWithOneEntrant()
    {
        // The entrant has finished place 1 and spent 10, so the results have something to record.
        Entrant anna;
        anna.nickname = QStringLiteral("Anna");
        anna.place = 1;
        anna.spent = 10;
        tournament().entrants().setEntrants({anna});
        tournament().clock().start();
        // Yes to ending it, then Yes to recording the results.
        m_env->prompter.answerYes();
        m_env->prompter.answerYes();
    }

    // Non-owning pointer to the current program's main window, set again in init for every test.
    MainWindow *window = nullptr;
};

// Generates the main function that runs every test slot. The moc include follows it because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
