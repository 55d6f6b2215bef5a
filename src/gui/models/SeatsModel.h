#pragma once

#include "core/tables/SeatLocation.h"
#include "core/tables/SeatingEntry.h"
#include "gui/models/RecordsModel.h"

class Seating;

// One seated player of the grid: where, and who.
struct SeatedPlayer
{
    SeatLocation location;
    SeatingEntry entry;
};

// The seated players under "Table", "Seat" and "Nickname", ordered by table and seat; no players show
// one empty row. Follows every change of the seating.
class SeatsModel : public RecordsModel<SeatedPlayer>
{
    Q_OBJECT

public:
    explicit SeatsModel(const Seating &seating, QObject *parent = nullptr);

private:
    void refresh();

    const Seating &m_seating;
};
