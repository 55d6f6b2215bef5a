#include "gui/widgets/ClickableLabel.h"
#include "gui/widgets/IntegerEdit.h"
#include "app/ProgramWindows.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "gui/ufrmInfo.h"
#include "gui/ufrmMainr5VedevEdudu.h"
#include "gui/chips/ufrmChipValue.h"
#include "gui/players/ufrmAddPlayer.h"
#include "gui/players/ufrmBuyInPlayer.h"
#include "gui/prizes/ufrmResults.h"
#include "gui/stats/ufrmClearData.h"
#include "gui/structure/ufrmAddLevel.h"
#include "storage/Database.h"
#include "gui/structure/ufrmEditLevel.h"
#include "support/ProgramTestCase.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestMainWindow : public ProgramTestCase
{
    Q_OBJECT

private slots:
    void init()
    {
        startProgram();
        window = m_windows->frmMainr5VedevEdudu.get();
    }

    void cleanup() { finishProgram(); }

    void frameAtStart()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("[r5VedevEdudu v2.1]"));
        QCOMPARE(window->size(), QSize(1024, 768));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->pControl->count(), 3);
        QCOMPARE(window->pControl->tabText(0), QStringLiteral("&Setup"));
        QCOMPARE(window->pControl->tabText(1), QStringLiteral("&Timer"));
        QCOMPARE(window->pControl->tabText(2), QStringLiteral("&Results"));
        QCOMPARE(window->pControl->currentWidget(), window->tabSetup);
    }

    void workspaceAtStart()
    {
        const Workspace &workspace = window->workspace();
        QVERIFY(!workspace.tournamentRunning);
        QVERIFY(workspace.entrants.isEmpty());
        QCOMPARE(workspace.nextPlace, 0);
        QVERIFY(workspace.tournament.tournamentName.isEmpty());
        QVERIFY(window->tabSetup->ltName->text().isEmpty());
    }

    void clockDisplayEmptyAtStart()
    {
        const TimerTab *timer = window->tabTimer;
        for (const QLabel *label : {timer->lAnte, timer->lSmallBlind, timer->lBigBlind, timer->lTime, timer->lInfo})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        QVERIFY(timer->lPauseAfter->isHidden());
        QVERIFY(timer->btnStart->isEnabled());
        QVERIFY(!timer->btnPause->isEnabled());
        QVERIFY(!timer->btnEnd->isEnabled());
        QVERIFY(timer->cbSound->isChecked());
        QVERIFY(!window->tLevel->isActive());
        QVERIFY(!window->tPause->isActive());
        QCOMPARE(window->tLevel->interval(), 300);
        QCOMPARE(window->tPause->interval(), 1000);
    }

    void dataDirectoryEndsWithSeparator()
    {
        const QString dataDirectory = window->workspace().dataDirectory;
        QCOMPARE(dataDirectory, m_env->folder.path() + QStringLiteral("/Data/"));
        QCOMPARE(window->openDialogFolder(), m_env->folder.path() + QStringLiteral("/Data"));
    }

    void existingDataFolderIsUsedWhateverItsCase()
    {
        m_windows.reset();
        m_env = std::make_unique<TestEnvironment>(TestEnvironment::NoDataFolder);
        QVERIFY(QDir(m_env->folder.path()).mkdir(QStringLiteral("data")));
        m_env->findFoldersAgain();
        m_windows = std::make_unique<ProgramWindows>(m_env->services);
        QCOMPARE(m_windows->frmMainr5VedevEdudu->workspace().dataDirectory, m_env->folder.path() + QStringLiteral("/data/"));
        QVERIFY(!QDir(m_env->folder.path() + QStringLiteral("/Data")).exists());
    }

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
                                   << QStringList{QStringLiteral("ID"), QStringLiteral("Player"),
                                                  QStringLiteral("Played"), QStringLiteral("$-Spent"),
                                                  QStringLiteral("$-Won"), QStringLiteral("$-Netto"),
                                                  QStringLiteral("In The Money")}
                                   << QList<int>{20, 150, 90, 90, 90, 90, 100};
        QTest::newRow("sgResultT") << QStringLiteral("sgResultT")
                                   << QStringList{QStringLiteral("ID"), QStringLiteral("Tournament"),
                                                  QStringLiteral("Date"), QStringLiteral("Players"),
                                                  QStringLiteral("Finished"), QStringLiteral("$-Spent"),
                                                  QStringLiteral("$-Won"), QStringLiteral("$-Netto")}
                                   << QList<int>{20, 200, 170, 70, 70, 90, 90, 90};
        QTest::newRow("sgResultTD") << QStringLiteral("sgResultTD")
                                    << QStringList{QStringLiteral("Player"), QStringLiteral("Finished"),
                                                   QStringLiteral("$-Spent"), QStringLiteral("$-Won"),
                                                   QStringLiteral("$-Netto")}
                                    << QList<int>{150, 90, 90, 90, 90};
    }

    void gridsHaveHeaderAndOneEmptyRow()
    {
        QFETCH(QString, grid);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, widths);
        const auto *found = window->findChild<StringGrid *>(grid);
        QVERIFY(found);
        QCOMPARE(found->columnCount(), headers.size());
        QCOMPARE(found->gridRowCount(), 2);
        for (int column = 0; column < headers.size(); ++column) {
            QCOMPARE(found->cell(column, 0), headers[column]);
            QCOMPARE(found->columnWidth(column), widths[column]);
            QVERIFY(found->cell(column, 1).isEmpty());
        }
        QCOMPARE(found->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(found->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void setupControlsInPlace()
    {
        SetupTab *setup = window->tabSetup;
        QCOMPARE(setup->pRechts->width(), 592);
        const QList<QPair<QAbstractButton *, QString>> buttons = {
            {setup->btnNewTournament, QStringLiteral("&New Tournament")},
            {setup->btnLoadTournament, QStringLiteral("&LoadTournament")},
            {setup->btnSaveTournament, QStringLiteral("Sa&ve Tournament")},
            {setup->btnAddLevel, QStringLiteral("&Add Level")},
            {setup->btnEditLevel, QStringLiteral("&Edit Level")},
            {setup->btnDeleteLevel, QStringLiteral("&Delete Level")},
            {setup->btnClearData, QStringLiteral("C&lear Tournamentresults")},
            {setup->btnAddPlayer, QStringLiteral("A&dd / Edit Player")},
            {setup->btnBuyInPlayer, QStringLiteral("&BuyIn Player")},
            {setup->btnCalc, QStringLiteral("&Calculate Price Structure")},
            {setup->btnAddon, QStringLiteral("Add&On/ReBuy")},
            {setup->btnEliminate, QStringLiteral("&Eliminate ")},
            {setup->btnReset, QStringLiteral("Reset Places")},
        };
        for (const auto &[button, caption] : buttons)
            QCOMPARE(button->text(), caption);
        QCOMPARE(setup->btnReset->toolTip(), QStringLiteral("Resets the Finished Places"));
        QCOMPARE(setup->Image2->toolTip(), QStringLiteral("About r5RadizEdov"));
        QCOMPARE(setup->Image2->size(), QSize(82, 22));
        QVERIFY(setup->ePriceTotal->isReadOnly());
        QVERIFY(setup->ePlayer->isReadOnly());
        QCOMPARE(setup->ePriceTotal->focusPolicy(), Qt::NoFocus);
        QVERIFY(!setup->eBuyIn->isReadOnly());
        QCOMPARE(setup->eBuyIn->alignment() & Qt::AlignRight, Qt::AlignRight);
        QCOMPARE(setup->eBuyIn->value(), 0);
        QCOMPARE(setup->percentEdit(20)->objectName(), QStringLiteral("ep20"));
        QCOMPARE(setup->placeResult(20)->objectName(), QStringLiteral("lp20"));
        QCOMPARE(setup->placeResult(7)->text(), QStringLiteral("="));
        // A place's box is named by its caption.
        for (const auto &[place, caption] : {std::pair(3, "3rd Place %"), std::pair(4, "4th Place %"),
                                             std::pair(11, "11th Place %")}) {
            const auto *title = setup->findChild<QLabel *>(QStringLiteral("ep%1Label").arg(place));
            QVERIFY(title);
            QCOMPARE(title->text(), QLatin1String(caption));
            QCOMPARE(title->buddy(), setup->percentEdit(place));
        }
    }

    void timerControlsInPlace()
    {
        TimerTab *timer = window->tabTimer;
        for (QWidget *panel : {static_cast<QWidget *>(timer->pAnte), static_cast<QWidget *>(timer->pSmallBlind),
                               static_cast<QWidget *>(timer->pBigBlind)})
            QCOMPARE(panel->size(), QSize(305, 153));
        QCOMPARE(timer->pTIme->size(), QSize(937, 131));
        QCOMPARE(timer->pInfo->size(), QSize(937, 65));
        QCOMPARE(timer->lAnte->font().pixelSize(), 64);
        QCOMPARE(timer->lTime->font().pixelSize(), 64);
        QVERIFY(timer->lTime->font().underline());
        QCOMPARE(timer->lInfo->font().pixelSize(), 27);
        QCOMPARE(timer->lPauseAfter->text(), QStringLiteral("Pause after this Level"));
        const QStringList values = {QStringLiteral("1"),  QStringLiteral("5"),   QStringLiteral("10"),
                                    QStringLiteral("25"), QStringLiteral("100"), QStringLiteral("500")};
        for (int slot = 0; slot < TimerTab::chipSlots; ++slot) {
            QCOMPARE(timer->chipValue(slot)->text(), values[slot]);
            QCOMPARE(timer->chipValue(slot)->toolTip(), QStringLiteral("Click to assign a new value"));
            QCOMPARE(timer->chipPicture(slot)->toolTip(), QStringLiteral("Click to change Chip Color"));
            QCOMPARE(timer->chipPicture(slot)->objectName(), QStringLiteral("ichip%1").arg(slot));
        }
        QCOMPARE(timer->lPurp->objectName(), QStringLiteral("lPurp"));
        QCOMPARE(timer->btnStart->text(), QStringLiteral("St&art Tournament"));
        QCOMPARE(timer->btnPause->text(), QStringLiteral("&Pause Tournament"));
        QCOMPARE(timer->btnEnd->text(), QStringLiteral("&End Tournament"));
        QCOMPARE(timer->btnSaveChip->text(), QStringLiteral("&Load/Save Chip Values"));
        QCOMPARE(timer->cbSound->text(), QStringLiteral("Enable Sounds"));
        QCOMPARE(timer->Image1->size(), QSize(120, 35));
    }

    void resultsTabAnnouncesItself()
    {
        QSignalSpy shown(window, &TfrmMainr5VedevEdudu::resultsTabShown);
        window->pControl->setCurrentWidget(window->tabTimer);
        QCOMPARE(shown.count(), 0);
        window->pControl->setCurrentWidget(window->tabResult);
        QCOMPARE(shown.count(), 1);
    }

    void everyControlHasAnAccessibleName()
    {
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLineEdit *>(widget)
                && !qobject_cast<QAbstractItemView *>(widget) && !qobject_cast<ClickableLabel *>(widget))
                continue;
            // Only the program's own controls; a grid's header is read through the grid itself.
            if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QHeaderView *>(widget))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(widget->objectName() + QLatin1Char(' ') + QLatin1String(widget->metaObject()->className())));
        }
    }

    void everyLabelShowsPlainText()
    {
        // Labels show names and values from files and the database, which are never markup.
        int labels = 0;
        for (QLabel *label : window->findChildren<QLabel *>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            ++labels;
        }
        QVERIFY(labels > 60);
    }

    void gridCellsReadableByScreenReader()
    {
        StringGrid *grid = window->tabSetup->sgPlayerIn;
        grid->setCell(1, 1, QStringLiteral("Anna"));
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(0, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Anna"));
    }

    void nineWindowsWithTheirCaptions()
    {
        const QList<QPair<QWidget *, QString>> expected = {
            {static_cast<QWidget *>(m_windows->frmEditLevel), QStringLiteral("[Edit Level]")},
            {static_cast<QWidget *>(m_windows->frmAddLevel), QStringLiteral("[Add Level]")},
            {static_cast<QWidget *>(m_windows->frmInfo), QStringLiteral("[r5RodevOdezi]")},
            {static_cast<QWidget *>(m_windows->frmAddPlayer), QStringLiteral("[Add/Edit Player]")},
            {static_cast<QWidget *>(m_windows->frmBuyInPlayer), QStringLiteral("[Add Player to the Tournament]")},
            {static_cast<QWidget *>(m_windows->frmResults), QStringLiteral("[Tournament Results]")},
            {static_cast<QWidget *>(m_windows->frmChipValue), QStringLiteral("[Manage Chip Values]")},
            {static_cast<QWidget *>(m_windows->frmClearData), QStringLiteral("[Clear Database]")},
        };
        // Created in this order after the main window, all hidden.
        const QObjectList children = window->children();
        qsizetype previous = -1;
        for (const auto &[dialog, caption] : expected) {
            QCOMPARE(dialog->windowTitle(), caption);
            QVERIFY(dialog->isHidden());
            const qsizetype position = children.indexOf(dialog);
            QVERIFY2(position > previous, qPrintable(caption));
            previous = position;
        }
    }

    void logosOpenTheAboutDialog_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::newRow("Timer tab") << QStringLiteral("Image1");
        QTest::newRow("Setup tab") << QStringLiteral("Image2");
    }

    void logosOpenTheAboutDialog()
    {
        QFETCH(QString, logo);
        window->show();
        auto *picture = window->findChild<ClickableLabel *>(logo);
        QVERIFY(picture);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(m_windows->frmInfo->isVisible());
        QVERIFY(!m_windows->frmInfo->isModal());
    }

    void closingEndsWithoutQuestion()
    {
        window->show();
        window->workspace().tournamentRunning = true;
        QVERIFY(window->workspace().databaseConnected);
        QVERIFY(window->close());
        QVERIFY(!window->database().isConnected());
        QVERIFY(m_env->prompter.shown.isEmpty());
    }

private:
    TfrmMainr5VedevEdudu *window = nullptr;
};

QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
