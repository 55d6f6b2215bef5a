#pragma once

#include <QByteArray>
#include <QObject>
#include <QPluginLoader>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class LiveViewDialog;
class LiveViewFeed;
class LiveViewService;
class ProgramSettings;
class QWidget;
class Seating;
class TournamentBoard;
class TournamentClock;

// The live view as the director sees it: the dialog that turns it on and off, and the server on the
// port of the program's settings ([LiveView] Port, 8080 by default; 0 for any free port). The server
// is in a plugin, loaded when the view is first turned on; without it the view stays off and says why.
class LiveView : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPort = 8080;
    static const QString pluginFileName;

    // The server listens on `address` (an IP address) only; the plugin is looked for in
    // `pluginFolders` (each with a trailing separator), in this order.
    LiveView(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating, const QString &address,
             const QStringList &pluginFolders, const ProgramSettings &settings, QWidget *window);
    ~LiveView() override;

    LiveViewDialog &openDialog();
    // Where players find the page; empty while the view is off.
    QString address() const;
    // Why the view cannot run ("r5liveview.so is missing", or why it could not be loaded); empty until
    // it was tried, or when it runs.
    const QString &problem() const { return m_problem; }

public slots:
    void start();
    void stop();
    void setOn(bool on);
    // The page at /league: the standings of the league chosen on the League tab.
    void showLeague(const QString &html);

signals:
    // The view went on or off.
    void switched(bool on);
    // The plugin could not be loaded: the view cannot run.
    void problemFound(const QString &problem);

private:
    LiveViewService *server();

    const TournamentBoard &m_board;
    const TournamentClock &m_clock;
    const Seating &m_seating;
    QString m_address;
    QStringList m_pluginFolders;
    const ProgramSettings &m_settings;
    QWidget *m_window;
    QPluginLoader m_loader;
    bool m_loadTried = false;
    QString m_problem;
    QByteArray m_leaguePage;
    std::unique_ptr<LiveViewService> m_server;
    std::unique_ptr<LiveViewFeed> m_feed;
    QPointer<LiveViewDialog> m_dialog;
};
