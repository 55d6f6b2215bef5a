#pragma once

#include <QString>

class Prompter;

// Asking the director for the tournament's name.
namespace TournamentNameInput {

// The name as typed, or the director's correction of it, once the database and a settings file can
// hold it: a name with a character they cannot hold, or too long, is explained and offered again in
// the same input box. The empty text when no name comes of it: a blank answer (said so) or a
// correction cancelled.
QString storable(Prompter &prompter, const QString &caption, const QString &prompt, QString typed);

} // namespace TournamentNameInput
