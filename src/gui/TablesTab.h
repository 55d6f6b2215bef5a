#pragma once

#include "gui/widgets/GradientPanel.h"

class EntrantList;
class GridView;
class QLabel;
class QPushButton;
class QSpinBox;
class Seating;
class SeatMovesModel;
class SeatsModel;
class TournamentSettings;

// The Tables tab: how the room is seated (seats per table, at the final table, the difference at which
// tables are balanced), the buttons that draw, move and print, the seated players, the moves newest
// first, and a line that sums the tables up. It shows the seating as it is and says what the buttons
// ask for; others do the work.
class TablesTab : public GradientPanel
{
    Q_OBJECT

public:
    TablesTab(TournamentSettings &settings, const Seating &seating, const EntrantList &entrants,
              QWidget *parent = nullptr);

    // The key of the player chosen in the seat grid; -1 while none is.
    qint32 chosenPlayer() const;

signals:
    void drawRequested();
    // For the player chosen in the seat grid, -1 when none is.
    void moveRequested(qint32 key);
    void printRequested();

private:
    QSpinBox *addSeatingBox(const QString &name, int minimum, int maximum);
    void takeSettings();
    void showSettings();
    void showSeating();

    TournamentSettings &m_settings;
    const Seating &m_seating;
    const EntrantList &m_entrants;
    QSpinBox *m_seatsPerTable;
    QSpinBox *m_finalTableSeats;
    QSpinBox *m_balanceAt;
    QPushButton *m_draw;
    QPushButton *m_move;
    QPushButton *m_print;
    QLabel *m_summary;
    SeatsModel *m_seatRows;
    SeatMovesModel *m_moveRows;
    GridView *m_seats;
    GridView *m_moves;
};
