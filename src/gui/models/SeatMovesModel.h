#pragma once

#include "core/tables/SeatMove.h"
#include "gui/models/RecordsModel.h"

class Seating;

// The seating's moves under "Time", "Nickname", "From", "To" and "Why", newest first; none show one
// empty row.
class SeatMovesModel : public RecordsModel<SeatMove>
{
    Q_OBJECT

public:
    explicit SeatMovesModel(const Seating &seating, QObject *parent = nullptr);

private:
    void refresh();

    const Seating &m_seating;
};
