/*
 * Builds the fixed 1024 by 768 main window: a tab widget with the setup, timer and results tabs,
 * two clock timers, and the workspace the subsystems share. FormCreate runs at the end of the
 * constructor. It centres the window, connects the database, clears the timer labels and fills the
 * grid headers. Closing the window shuts the database for good. The window emits resultsTabShown
 * whenever the results tab becomes the current page.
 */
#include "gui/ufrmMainr5VedevEdudu.h"

#include "gui/widgets/Fonts.h"
#include "gui/ResultsTab.h"
#include "gui/SetupTab.h"
#include "gui/widgets/StringGrid.h"
#include "gui/TimerTab.h"
#include "storage/Database.h"
#include "storage/DatabaseStartup.h"
#include "gui/clock/TimerLabels.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int windowWidth = 1024;
constexpr int windowHeight = 768;

// Transparent buttons with an indented frame, as on every window of the program.
const char *const buttonStyle = R"(
QPushButton {
    background: transparent;
    border: 2px inset rgb(150, 150, 210);
    border-radius: 2px;
    padding: 2px 2px;
}
QPushButton:hover { background: rgba(255, 255, 255, 90); }
QPushButton:pressed { background: rgba(120, 120, 200, 90); }
QPushButton:disabled { color: rgb(140, 140, 160); border-color: rgb(190, 190, 220); }
QPushButton:focus { border-color: rgb(90, 90, 180); }
)";

} // namespace

TfrmMainr5VedevEdudu::TfrmMainr5VedevEdudu(Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMainr5VedevEdudu"));
    setWindowTitle(QStringLiteral("[r5VedevEdudu v2.1]"));
    setFont(Fonts::font(Fonts::Face::SansSerif, 13));
    // A style sheet set on the window reaches every button among its children, including those on
    // the tabs made below.
    setStyleSheet(QLatin1String(buttonStyle));

    pControl = new QTabWidget(this);
    pControl->setObjectName(QStringLiteral("pControl"));
    pControl->setGeometry(0, 0, windowWidth, windowHeight);
    // Made without a parent; addTab below reparents each page to the tab widget, which then owns
    // it.
    tabSetup = new SetupTab;
    tabTimer = new TimerTab;
    tabResult = new ResultsTab;
    pControl->addTab(tabSetup, QStringLiteral("&Setup"));
    pControl->addTab(tabTimer, QStringLiteral("&Timer"));
    pControl->addTab(tabResult, QStringLiteral("&Results"));
    // Compares the page widget rather than an index, so the signal stays right if the tabs are
    // reordered.
    connect(pControl, &QTabWidget::currentChanged, this, [this](int index) {
        if (pControl->widget(index) == tabResult)
            emit resultsTabShown();
    });

    tLevel = new QTimer(this);
    tLevel->setObjectName(QStringLiteral("tLevel"));
    // The timers get only their intervals here: 300 ms for the level clock and 1000 ms for the
    // pause. This file starts neither of them.
    tLevel->setInterval(300);
    tPause = new QTimer(this);
    tPause->setObjectName(QStringLiteral("tPause"));
    tPause->setInterval(1000);

    // Called last, when every tab and timer it touches exists.
    FormCreate();
}

TfrmMainr5VedevEdudu::~TfrmMainr5VedevEdudu() = default;

void TfrmMainr5VedevEdudu::FormCreate()
{
    setFixedSize(windowWidth, windowHeight);
    // primaryScreen gives null when no screen is attached; the window then keeps its default
    // position.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_workspace.tournamentRunning = false;
    ConnectDatabase();
    pControl->setCurrentWidget(tabSetup);
    ClearTimerLabels(*tabTimer);
    m_workspace.tournament.tournamentName.clear();
    // cleanPath drops doubled separators and a trailing slash, so the dialog starts in a
    // normalised folder. The workspace keeps the folder exactly as given.
    m_openDialogFolder = QDir::cleanPath(m_services.dataFolder);
    m_workspace.dataDirectory = m_services.dataFolder;
    WriteGridHeaders();
}

void TfrmMainr5VedevEdudu::ConnectDatabase()
{
    dbConnect = std::make_unique<Database>(m_services.database);
    // Set false first, so the flag reads false if the attempt throws.
    m_workspace.databaseConnected = false;
    // The leading :: calls the free function of that name, not this member, which would otherwise
    // call itself without end.
    m_workspace.databaseConnected = ::ConnectDatabase(*dbConnect, m_services.prompter);
}

void TfrmMainr5VedevEdudu::WriteGridHeaders()
{
    // One width per column, in the same order as the headers: Level 50, Ante 55, and so on.
    tabSetup->sgBlind->setHeaders({QStringLiteral("Level"), QStringLiteral("Ante"), QStringLiteral("Small Blind"),
                                   QStringLiteral("Big Blind"), QStringLiteral("Pause after")},
                                  {50, 55, 100, 100, 100});
    tabSetup->sgPlayerIn->setHeaders({QStringLiteral("ID"), QStringLiteral("Nickname"), QStringLiteral("$-Spent"),
                                      QStringLiteral("Finished in Place")},
                                     {50, 170, 70, 120});
    tabResult->sgResultP->setHeaders({QStringLiteral("ID"), QStringLiteral("Player"), QStringLiteral("Played"),
                                      QStringLiteral("$-Spent"), QStringLiteral("$-Won"), QStringLiteral("$-Netto"),
                                      QStringLiteral("In The Money")},
                                     {20, 150, 90, 90, 90, 90, 100});
    tabResult->sgResultT->setHeaders({QStringLiteral("ID"), QStringLiteral("Tournament"), QStringLiteral("Date"),
                                      QStringLiteral("Players"), QStringLiteral("Finished"), QStringLiteral("$-Spent"),
                                      QStringLiteral("$-Won"), QStringLiteral("$-Netto")},
                                     {20, 200, 170, 70, 70, 90, 90, 90});
    tabResult->sgResultTD->setHeaders({QStringLiteral("Player"), QStringLiteral("Finished"), QStringLiteral("$-Spent"),
                                       QStringLiteral("$-Won"), QStringLiteral("$-Netto")},
                                      {150, 90, 90, 90, 90});
}

void TfrmMainr5VedevEdudu::closeEvent(QCloseEvent *event)
{
    // FormClose runs before the event is accepted, so the database is closed by the time the
    // window goes.
    FormClose();
    event->accept();
}

void TfrmMainr5VedevEdudu::FormClose()
{
    // Code that still runs after the window closed (a question that the end of the program answered)
    // must not open the database again.
    dbConnect->closeForGood();
}
