#pragma once

#include "storage/ConflictRetry.h"
#include "storage/DatabaseStartup.h"

class Database;

// How often a station tries to make the tables when another may be making them at the same moment.
constexpr int tableCreationAttempts = 4;

// A station's start against a database on a server: opens the connection; in a database without
// any table (as the server's administrator made it) creates the program's tables, all at once;
// otherwise checks that the tables are the program's. Raises DatabaseError naming the server, the
// database and what is wrong: the server out of reach, the user refused, a database made with
// another character set or dialect, tables of another shape.
void openServerDatabase(Database &database, const RetryPause &pause = sleepFor);
