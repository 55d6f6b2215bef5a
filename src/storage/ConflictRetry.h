#pragma once

#include <chrono>
#include <functional>

class Database;
class Transaction;

// Waits between two tries; the program sleeps, tests pass their own.
using RetryPause = std::function<void(std::chrono::milliseconds)>;

// How often a write is tried when other stations keep the rows it needs busy.
constexpr int conflictAttempts = 3;

// Runs `write` in a short transaction of its own and commits it. When another station's transaction
// holds a row the write needs (a lock or update conflict, a deadlock), everything is rolled back
// and tried again after a short pause, at most conflictAttempts times in all; then DatabaseError
// says that other stations keep the data busy. Other errors raise at once.
void writeRetrying(Database &database, const std::function<void(Transaction &)> &write);
void writeRetrying(Database &database, const std::function<void(Transaction &)> &write, const RetryPause &pause);
