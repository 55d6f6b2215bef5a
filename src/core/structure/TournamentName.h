#pragma once

#include <QString>

// The tournament's name: it goes into the database and is a settings file's name.
namespace TournamentName {

// Why the database or a settings file cannot hold the name, or the empty text when they can.
QString problem(const QString &name);

} // namespace TournamentName
