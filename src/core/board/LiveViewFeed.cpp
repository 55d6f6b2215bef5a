/*
 * Pushes the board and the seating plan to the live view server as messages, once at construction
 * and again on each change signal.
 */
#include "core/board/LiveViewFeed.h"

#include "core/board/BoardMessage.h"
#include "core/board/LiveViewService.h"
#include "core/board/TournamentBoard.h"
#include "core/tables/Seating.h"
#include "core/tables/SeatsMessage.h"

#include <chrono>

LiveViewFeed::LiveViewFeed(const TournamentBoard &board, const TournamentClock &clock, const Seating &seating,
                           LiveViewService &server, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_clock(clock)
    , m_seating(seating)
    , m_server(server)
{
    connect(&board, &TournamentBoard::textsChanged, this, &LiveViewFeed::sendBoard);
    connect(&seating, &Seating::seatsChanged, this, &LiveViewFeed::sendSeats);
    // Both are sent at once, so the server holds them before the first change arrives.
    sendBoard();
    sendSeats();
}

QByteArray LiveViewFeed::boardNow() const
{
    // The remaining time is read from the clock at the moment of sending and truncated to whole
    // milliseconds.
    return boardMessage(m_board.texts(), std::chrono::duration_cast<std::chrono::milliseconds>(m_clock.remaining()));
}

void LiveViewFeed::sendBoard()
{
    m_server.showBoard(boardNow());
}

void LiveViewFeed::sendSeats()
{
    m_server.showSeats(seatsMessage(m_seating.plan()));
}
