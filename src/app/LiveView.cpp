/*
 * Loads the live-view server from a plugin on first use, ties it to a feed of the board, clock and
 * seating, and drives it from the dialog's toggle through setOn(). server() tries the load only
 * once and caches either the server or the reason it failed, so a start() after a failure reports
 * the same problem without searching again. The league page is kept here so that a server loaded
 * later still gets it.
 */
#include "app/LiveView.h"

#include "core/board/LiveViewFeed.h"
#include "core/board/LiveViewService.h"
#include "core/settings/ProgramSettings.h"
#include "gui/dialogs/LiveViewDialog.h"

#include <QFileInfo>
#include <QtDebug>

namespace {

// A value that is no port gives the usual one.
const ProgramSetting<quint16> portSetting{QStringLiteral("LiveView"), QStringLiteral("Port"), LiveView::defaultPort};

} // namespace

const QString LiveView::pluginFileName = QStringLiteral("r5liveview.so");

LiveView::LiveView(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating,
                   const QString &address, const QStringList &pluginFolders, const ProgramSettings &settings,
                   QWidget *window)
    : m_board(board)
    , m_clock(clock)
    , m_seating(seating)
    , m_address(address)
    , m_pluginFolders(pluginFolders)
    , m_settings(settings)
    , m_window(window)
{
    // The network libraries keep state of their own: they stay loaded to the end of the program.
    m_loader.setLoadHints(QLibrary::PreventUnloadHint);
}

LiveView::~LiveView()
{
    delete m_dialog;
}

LiveViewDialog &LiveView::openDialog()
{
    // The QPointer clears when the dialog is destroyed, so a new one is made then; a dialog made
    // while the server already listens shows its address at once.
    if (!m_dialog) {
        m_dialog = new LiveViewDialog(m_window);
        connect(m_dialog, &LiveViewDialog::liveViewToggled, this, &LiveView::setOn);
        if (m_server && m_server->isListening())
            m_dialog->showAddress(address());
    }
    m_dialog->show();
    m_dialog->raise();
    return *m_dialog;
}

LiveViewService *LiveView::server()
{
    if (m_loadTried)
        return m_server.get();
    m_loadTried = true;
    QString problem;
    // Folders are tried in order and the first that holds the file decides: a file that fails to
    // load ends the search with the loader's error instead of trying later folders.
    for (const QString &folder : std::as_const(m_pluginFolders)) {
        const QString path = folder + pluginFileName;
        if (!QFileInfo::exists(path))
            continue;
        m_loader.setFileName(path);
        auto *plugin = qobject_cast<LiveViewPlugin *>(m_loader.instance());
        if (!plugin) {
            problem = m_loader.errorString();
            break;
        }
        m_server = plugin->makeServer([this] { return m_feed->boardNow(); });
        // The feed needs the server, so it is made after it; the lambda reads m_feed only when it
        // is called.
        m_feed = std::make_unique<LiveViewFeed>(m_board, m_clock, m_seating, *m_server);
        // Hands over a league page set before the plugin was loaded.
        m_server->showLeague(m_leaguePage);
        return m_server.get();
    }
    if (problem.isEmpty())
        problem = QStringLiteral("%1 is missing").arg(pluginFileName);
    m_problem = problem;
    qWarning().noquote() << "r5VedevEdudu: no live view:" << problem << "- looked in"
                         << m_pluginFolders.join(QStringLiteral(", "));
    emit problemFound(m_problem);
    return nullptr;
}

void LiveView::start()
{
    LiveViewService *running = server();
    if (!running) {
        if (m_dialog)
            m_dialog->showStopped(QStringLiteral("The live view could not start: %1.").arg(m_problem));
        return;
    }
    if (!running->listen(m_address, m_settings.value(portSetting))) {
        if (m_dialog)
            m_dialog->showStopped(QStringLiteral("The live view could not start: no port free."));
        return;
    }
    if (m_dialog)
        m_dialog->showAddress(address());
    emit switched(true);
}

void LiveView::stop()
{
    // Taken before close() so that switched(false) is emitted only when the view was really
    // listening.
    const bool wasOn = m_server && m_server->isListening();
    if (m_server)
        m_server->close();
    if (m_dialog)
        m_dialog->showStopped();
    if (wasOn)
        emit switched(false);
}

void LiveView::setOn(bool on)
{
    on ? start() : stop();
}

QString LiveView::address() const
{
    if (!m_server || !m_server->isListening())
        return QString();
    return QStringLiteral("http://%1:%2/").arg(m_server->pageAddress(), QString::number(m_server->port()));
}

void LiveView::showLeague(const QString &html)
{
    m_leaguePage = html.toUtf8();
    if (m_server)
        m_server->showLeague(m_leaguePage);
}
