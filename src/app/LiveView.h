#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

class LiveViewDialog;
class LiveViewServer;
class ProgramSettings;
class QWidget;
class Seating;
class TournamentBoard;
class TournamentClock;

// The live view as the director sees it: the dialog that turns it on and off, and the server on the
// port of the program's settings ([LiveView] Port, 8080 by default; 0 for any free port).
class LiveView : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPort = 8080;

    // The server listens on `address` only.
    LiveView(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating,
             const QHostAddress &address, const ProgramSettings &settings, QWidget *window);
    ~LiveView() override;

    LiveViewDialog &openDialog();
    // Where players find the page; empty while the view is off.
    QString address() const;

public slots:
    void start();
    void stop();
    void setOn(bool on);
    // The page at /league: the standings of the league chosen on the League tab.
    void showLeague(const QString &html);

signals:
    // The view went on or off.
    void switched(bool on);

private:
    QHostAddress m_address;
    const ProgramSettings &m_settings;
    QWidget *m_window;
    LiveViewServer *m_server;
    QPointer<LiveViewDialog> m_dialog;
};
