#pragma once

#include <QString>

#include <chrono>
#include <functional>

class Database;
class Prompter;

// Waits between the first-run step and the retry; the program sleeps, tests pass their own.
using StartupPause = std::function<void(std::chrono::milliseconds)>;
void sleepFor(std::chrono::milliseconds duration);

// The first-run step: tells the director, then makes the database file with the program's tables
// when there is none. An existing file, whatever its state, is left as it is. Raises
// DatabaseError when the file cannot be made.
void registerDatabaseProvider(Database &database, Prompter &prompter);

// Opens the database at start-up; when that fails, runs the first-run step, pauses 200 ms and
// tries once more. Returns whether the connection is open (the workspace's databaseConnected).
// Failures of the first-run step and of the retry are not reported. A database on a server has no
// first-run step: it is opened and its tables readied (openServerDatabase), and a failure leaves
// the connection closed.
bool connectDatabase(Database &database, Prompter &prompter, const StartupPause &pause = sleepFor);

// While the database is not open after a failed open: a line naming its file and the engine's reason
// (what the Results tab shows); otherwise the empty text.
QString databaseStateText(const Database &database);
