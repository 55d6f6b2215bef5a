#include "gui/MainWindow.h"

#include "core/clock/TournamentClock.h"
#include "gui/LeagueTab.h"
#include "gui/Prompter.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/TablesTab.h"
#include "gui/TimerTab.h"
#include "gui/widgets/Fonts.h"
#include "storage/DatabaseThread.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTabWidget>

namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;

} // namespace

MainWindow::MainWindow(SetupTab *setupTab, DatabaseThread &database, const TournamentClock &clock, Prompter &prompter,
                       QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_database(database)
    , m_clock(clock)
    , m_prompter(prompter)
{
    setObjectName(QStringLiteral("frmMainr5VedevEdudu"));
    setWindowTitle(QStringLiteral("[r5VedevEdudu v2.1]"));
    setFont(Fonts::font(Fonts::Face::SansSerif, 13));
    setFixedSize(windowWidth, windowHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pControl"));
    m_tabs->setGeometry(0, 0, windowWidth, windowHeight);
    m_tabs->addTab(setupTab, QStringLiteral("&Setup"));
    m_tabs->addTab(new QWidget, QStringLiteral("&Timer"));
    m_tabs->addTab(new QWidget, QStringLiteral("&Results"));
    m_tabs->addTab(new QWidget, QStringLiteral("Tables"));
    m_tabs->addTab(new QWidget, QStringLiteral("&League"));
    m_tabs->setCurrentWidget(setupTab);

    auto *screenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(screenKey, &QShortcut::activated, this, &MainWindow::screenRequested);
}

void MainWindow::addLaterTabs(TimerTab *timerTab, ResultsTab *resultsTab, TablesTab *tablesTab, LeagueTab *leagueTab)
{
    fillTab(1, timerTab);
    fillTab(2, resultsTab);
    fillTab(3, tablesTab);
    fillTab(4, leagueTab);
}

void MainWindow::fillTab(int index, QWidget *page)
{
    const bool chosen = m_tabs->currentIndex() == index;
    QWidget *placeholder = m_tabs->widget(index);
    const QString title = m_tabs->tabText(index);
    m_tabs->insertTab(index, page, title);
    m_tabs->removeTab(index + 1);
    delete placeholder;
    if (chosen)
        m_tabs->setCurrentIndex(index);
}

void MainWindow::closeWithoutQuestion()
{
    m_askBeforeClosing = false;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_askBeforeClosing && m_clock.isRunning()
        && !m_prompter.confirmDefaultNo(QStringLiteral("A tournament is running. Close r5VedevEdudu anyway?"))) {
        event->ignore();
        return;
    }
    // Code that still runs after the window closed (a question that the end of the program answered)
    // must not open the database again. A step that waits for a server is not waited for long.
    m_database.closeForGood(std::chrono::seconds(1));
    event->accept();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}
