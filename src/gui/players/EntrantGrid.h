#pragma once

#include "gui/Workspace.h"

class StringGrid;

// What the entrant grid's "Finished in Place" column reads while an entrant is still playing.
inline constexpr QLatin1String notPlacedText("???");

// Rebuilds the entrant grid from the entrants: ID, nickname, money spent and finishing place.
void RefreshEntrantGrid(StringGrid &sgPlayerIn, const QList<TPlayer> &entrants);

// The entrant grid's columns.
namespace EntrantColumn {
enum { Id = 0, Nickname = 1, Spent = 2, Place = 3 };
}
