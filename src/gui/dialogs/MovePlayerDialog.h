#pragma once

#include "core/tables/SeatLocation.h"
#include "gui/dialogs/ToolDialog.h"

class QComboBox;
class QLabel;
class Seating;

// "[Move Player]": a table in play and one of its empty seats for the chosen player. "Move" is the
// choice; closing it otherwise moves nobody.
class MovePlayerDialog : public ToolDialog
{
    Q_OBJECT

public:
    MovePlayerDialog(const Seating &seating, QWidget *parent);

    // Opens window-modal for the player of that key; returns at once and says chosen() when "Move" is
    // pressed with a seat chosen.
    void choose(qint32 key);

signals:
    void chosen(qint32 key, SeatLocation to);

private:
    void showEmptySeats();
    void accept() override;

    const Seating &m_seating;
    qint32 m_key = -1;
    QLabel *m_who;
    QComboBox *m_tables;
    QComboBox *m_seats;
};
