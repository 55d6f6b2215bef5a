#pragma once

#include <QString>

#include <chrono>
#include <functional>

class Database;

// Waits between the first-run step and the retry; the program sleeps, tests pass their own.
using StartupPause = std::function<void(std::chrono::milliseconds)>;
void sleepFor(std::chrono::milliseconds duration);

// How the first open at start-up went.
enum class StartupOpen {
    Opened,
    // The file could not be opened: the director is told, and then finishFirstRun() follows.
    FirstRun,
};

// Opens the database at start-up. A database on a server has no first-run step: it is opened and its
// tables readied (openServerDatabase), and a failure closes the connection and raises DatabaseError
// naming the server and the reason.
StartupOpen openAtStart(Database &database, const StartupPause &pause = sleepFor);

// The first-run step, once the director has been told: makes the database file with the program's
// tables when there is none (an existing file, whatever its state, is left as it is), pauses 200 ms
// and tries once more. Returns whether the connection is open; failures are not reported.
bool finishFirstRun(Database &database, const StartupPause &pause = sleepFor);

// While the database is not open after a failed open: a line naming its file and the engine's reason
// (what the Results tab shows); otherwise the empty text.
QString databaseStateText(const Database &database);
