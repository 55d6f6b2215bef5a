#include "app/LiveView.h"

#include "core/settings/ProgramSettings.h"
#include "gui/dialogs/LiveViewDialog.h"
#include "net/LanAddress.h"
#include "net/LiveViewServer.h"

namespace {

// A value that is no port gives the usual one.
const ProgramSetting<quint16> portSetting{QStringLiteral("LiveView"), QStringLiteral("Port"), LiveView::defaultPort};

} // namespace

LiveView::LiveView(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating,
                   const QHostAddress &address, const ProgramSettings &settings, QWidget *window)
    : m_address(address)
    , m_settings(settings)
    , m_window(window)
    , m_server(new LiveViewServer(board, clock, seating, this))
{
}

LiveView::~LiveView()
{
    delete m_dialog;
}

LiveViewDialog &LiveView::openDialog()
{
    if (!m_dialog) {
        m_dialog = new LiveViewDialog(m_window);
        connect(m_dialog, &LiveViewDialog::liveViewToggled, this, &LiveView::setOn);
        if (m_server->isListening())
            m_dialog->showAddress(address());
    }
    m_dialog->show();
    m_dialog->raise();
    return *m_dialog;
}

void LiveView::start()
{
    if (!m_server->listen(m_address, m_settings.value(portSetting))) {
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
    const bool wasOn = m_server->isListening();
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
    if (!m_server->isListening())
        return QString();
    const bool everywhere = m_address == QHostAddress(QHostAddress::AnyIPv4) || m_address == QHostAddress::Any;
    const QHostAddress shown = everywhere ? lanAddress() : m_address;
    return QStringLiteral("http://%1:%2/").arg(shown.toString(), QString::number(m_server->port()));
}

void LiveView::showLeague(const QString &html)
{
    m_server->setLeaguePage(html.toUtf8());
}
