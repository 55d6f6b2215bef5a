#pragma once

class QWidget;
class TournamentClock;

// The keys a director reaches for on any view of the clock: Space pauses and resumes, + and - add
// or take a minute, the arrows move by a level. They work anywhere inside `view`.
namespace DirectorKeys {
void install(QWidget *view, TournamentClock &clock);
} // namespace DirectorKeys
