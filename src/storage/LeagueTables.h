#pragma once

#include <QStringList>

class Database;

// The league's two tables beside the program's four, which they never change: LEAGUE (its id from its
// identity column's generator, a name unique without regard to case) and LEAGUE_TOURNAMENT (which of the tournaments of
// a league's dates and name count).
namespace LeagueTables {

QStringList definitions();

// Makes the tables when they are missing. Empty when the database has them; otherwise why it cannot
// have them (a user that may not make tables, a database that cannot be written), for the director.
// Raises DatabaseError when the database cannot be read at all.
QString prepare(Database &database);

// Whether the tables are there.
bool present(Database &database);

} // namespace LeagueTables
