#pragma once

#include <QByteArray>
#include <QObject>

class LiveViewService;
class Seating;
class TournamentBoard;
class TournamentClock;

// Sends a live view's server the board and the seats as their messages: at once, and whenever
// they change.
class LiveViewFeed : public QObject
{
    Q_OBJECT

public:
    LiveViewFeed(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating,
                 LiveViewService &server, QObject *parent = nullptr);

    // The board as a page that opens now receives it, with the remaining time of this moment.
    QByteArray boardNow() const;

private:
    void sendBoard();
    void sendSeats();

    const TournamentBoard &m_board;
    const TournamentClock &m_clock;
    const Seating &m_seating;
    LiveViewService &m_server;
};
