#pragma once

#include "core/journal/JournalContents.h"

class TimeSource;
class Tournament;

// Takes the state of a tournament into a journal's contents and puts it back.
namespace TournamentJournal {

JournalContents capture(Tournament &tournament, const TimeSource &time);
// Settings, structure, entrants, places, seats and chips as they were; the clock held on manual pause, or
// in its scheduled pause, which runs on.
void restore(Tournament &tournament, const JournalContents &contents);
// "Resume the tournament <name> (level <n>, <mm:ss> left, <k> of <m> players)?", or "(break after
// level <n>, …" when it ended in a scheduled pause.
QString resumeQuestion(const JournalContents &contents);

} // namespace TournamentJournal
