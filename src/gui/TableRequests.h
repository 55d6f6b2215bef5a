#pragma once

#include "core/tables/SeatLocation.h"

#include <QObject>

class EntrantSeating;
class MovePlayerDialog;
class Prompter;
class QWidget;
class Seating;

// What the director asks of the seating, and the question balancing asks: "Table 3: which seat has the
// dealer button?" with the occupied seats to choose from. The question is asked once the change that
// raised it is complete, never in the middle of it; the clock runs on while it is open. Cancel moves a
// random player, and the director is told who.
class TableRequests : public QObject
{
    Q_OBJECT

public:
    TableRequests(EntrantSeating &entrantSeating, Seating &seating, Prompter &prompter, QWidget *dialogParent);

    // The items the question offers for these seats: "Seat 4".
    static QString seatItem(int seat);

public slots:
    // "Draw Seats": asks before drawing again.
    void draw();
    // "Move Player…" for the player of that key (-1 when none is chosen): the dialog that chooses the table
    // and the empty seat.
    void chooseMove(qint32 key);
    void moveByHand(qint32 key, SeatLocation to);

private:
    void askButton();

    EntrantSeating &m_entrantSeating;
    Seating &m_seating;
    Prompter &m_prompter;
    QWidget *m_dialogParent;
    MovePlayerDialog *m_moveDialog = nullptr;
    bool m_asking = false;
};
