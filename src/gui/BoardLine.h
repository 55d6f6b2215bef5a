#pragma once

#include "core/board/TournamentBoard.h"

class QLabel;

namespace BoardLine {

// The label shows one line of the board as it changes, and is hidden while the line is empty.
void follow(QLabel *label, const TournamentBoard &board, QString BoardTexts::*line);

} // namespace BoardLine
