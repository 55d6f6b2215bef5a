/*
 * Runs a write in a fresh transaction for each attempt, repeating only when the error is a
 * conflict. The wait between attempts starts at 50 ms and doubles each time.
 */
#include "storage/ConflictRetry.h"

#include "storage/DatabaseError.h"
#include "storage/DatabaseStartup.h"
#include "storage/Transaction.h"

namespace {

// Long enough for another station's short transaction to end, short enough not to be noticed.
constexpr std::chrono::milliseconds firstPause{50};

} // namespace

void writeRetrying(Database &database, const std::function<void(Transaction &)> &write)
{
    // The production overload pauses with sleepFor.
    writeRetrying(database, write, sleepFor);
}

void writeRetrying(Database &database, const std::function<void(Transaction &)> &write, const RetryPause &pause)
{
    std::chrono::milliseconds wait = firstPause;
    for (int attempt = 1;; ++attempt) {
        try {
            // Each attempt gets a new transaction. If write or commit throws, it leaves scope
            // uncommitted and the next attempt starts from nothing.
            Transaction transaction(database);
            write(transaction);
            transaction.commit();
            return;
        } catch (const DatabaseError &error) {
            // Only conflicts are retried; any other DatabaseError propagates at once.
            if (error.kind() != DatabaseError::Kind::Conflict)
                throw;
            // With three attempts, the waits are 50 ms and then 100 ms, and the third conflict is
            // replaced by a message giving the number of tries. The class name and the Conflict
            // kind are kept.
            if (attempt == conflictAttempts)
                throw DatabaseError(error.className(),
                                    QStringLiteral("Another station is changing the same data; tried %1 times. "
                                                   "Try again in a moment.")
                                        .arg(conflictAttempts),
                                    DatabaseError::Kind::Conflict);
        }
        pause(wait);
        wait *= 2;
    }
}
