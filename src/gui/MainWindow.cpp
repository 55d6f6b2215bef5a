/*
 * Builds the top-level window around a tab widget. The Setup tab is added at once, and blank
 * placeholders hold the places of the Timer, Results, Tables and League tabs until addLaterTabs
 * swaps them in. showInPlace restores the geometry saved by closeEvent in the settings, or centres
 * or maximises the window on the primary screen. closeEvent may ask before closing while the clock
 * runs, closes the database, and saves the geometry. paintEvent signals the first paint once.
 */
#include "gui/MainWindow.h"

#include "core/clock/TournamentClock.h"
#include "core/settings/ProgramSettings.h"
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
#include <QVBoxLayout>

namespace {

// Size, place and screen, as Qt writes them.
const ProgramSetting<QString> geometrySetting{QStringLiteral("MainWindow"), QStringLiteral("geometry")};

} // namespace

// Centres the opening size in the available area when it fits, and maximises otherwise. Example:
// an area of 1920 × 1080 at (0,0) gives offset ((1920−1024)/2, (1080−768)/2) = (448, 156), so the
// window is 1024 × 768 at (448, 156) and not maximised. An area of 800 × 600 gives the whole area,
// maximised.
MainWindow::Placement MainWindow::firstPlacement(const QRect &available)
{
    if (available.width() >= openingSize.width() && available.height() >= openingSize.height())
        return {
            QRect(available.topLeft()
                      + QPoint(available.width() - openingSize.width(), available.height() - openingSize.height()) / 2,
                  openingSize),
            false};
    return {available, true};
}

MainWindow::MainWindow(SetupTab *setupTab, DatabaseThread &database, const TournamentClock &clock, Prompter &prompter,
                       ProgramSettings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_database(database)
    , m_clock(clock)
    , m_prompter(prompter)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmMainr5VedevEdudu"));
    setWindowTitle(QStringLiteral("[r5VedevEdudu v2.1]"));
    setFont(Fonts::font(Fonts::Face::SansSerif, 13));
    // Below this size Qt will not let the window shrink.
    setMinimumSize(smallestSize);
    resize(openingSize);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pControl"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // The tab indices 0 to 4 are fixed here, and addLaterTabs relies on them.
    m_tabs->addTab(setupTab, QStringLiteral("&Setup"));
    m_tabs->addTab(new QWidget, QStringLiteral("&Timer"));
    m_tabs->addTab(new QWidget, QStringLiteral("&Results"));
    m_tabs->addTab(new QWidget, QStringLiteral("Tables"));
    m_tabs->addTab(new QWidget, QStringLiteral("Lea&gue"));
    m_tabs->setCurrentWidget(setupTab);

    // F11 only emits screenRequested; the window itself does nothing more with it.
    auto *screenKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(screenKey, &QShortcut::activated, this, &MainWindow::screenRequested);
}

void MainWindow::showInPlace()
{
    // The geometry is kept as Base64 text. An empty or unreadable value falls back to a first
    // placement.
    const QByteArray kept = QByteArray::fromBase64(m_settings.value(geometrySetting).toLatin1());
    if (!kept.isEmpty() && restoreGeometry(kept)) {
        show();
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, the area is exactly the opening size at the origin. That fits, so
    // the window opens at (0,0), 1024 × 768, not maximised.
    const Placement placement = firstPlacement(screen ? screen->availableGeometry() : QRect(QPoint(), openingSize));
    setGeometry(placement.geometry);
    if (placement.maximised)
        showMaximized();
    else
        show();
}

void MainWindow::addLaterTabs(TimerTab *timerTab, ResultsTab *resultsTab, TablesTab *tablesTab, LeagueTab *leagueTab)
{
    // The indices match the placeholders added in the constructor.
    fillTab(1, timerTab);
    fillTab(2, resultsTab);
    fillTab(3, tablesTab);
    fillTab(4, leagueTab);
}

void MainWindow::fillTab(int index, QWidget *page)
{
    // Recorded first, because inserting before the current tab shifts the current index onto the
    // placeholder.
    const bool chosen = m_tabs->currentIndex() == index;
    QWidget *placeholder = m_tabs->widget(index);
    const QString title = m_tabs->tabText(index);
    // Inserting at the index pushes the placeholder to index + 1, where it is removed. removeTab
    // does not delete the widget, so it is deleted explicitly.
    m_tabs->insertTab(index, page, title);
    m_tabs->removeTab(index + 1);
    delete placeholder;
    if (chosen)
        m_tabs->setCurrentIndex(index);
}

void MainWindow::closeWithoutQuestion()
{
    // The flag is never set back, so closeEvent skips the question from now on.
    m_askBeforeClosing = false;
    close();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Asks only while the clock runs. A No ignores the event and leaves the window and the
    // database open.
    if (m_askBeforeClosing && m_clock.isRunning()
        && !m_prompter.confirmDefaultNo(QStringLiteral("A tournament is running. Close r5VedevEdudu anyway?"))) {
        event->ignore();
        return;
    }
    // Code that still runs after the window closed (a question that the end of the program answered)
    // must not open the database again. A step that waits for a server is not waited for long.
    m_database.closeForGood(std::chrono::seconds(1));
    // Saved as Base64 Latin-1 text, the form showInPlace reads back.
    m_settings.setValue(geometrySetting, QString::fromLatin1(saveGeometry().toBase64()));
    event->accept();
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The flag makes firstPainted fire once, on the first paint only.
    if (!m_painted) {
        m_painted = true;
        emit firstPainted();
    }
}
