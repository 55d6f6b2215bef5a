#pragma once

#include "storage/DatabaseAnswer.h"
#include "storage/DatabaseLocation.h"
#include "storage/StepGate.h"

#include <QFuture>
#include <QPromise>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class Database;
class QThread;
struct DatabaseTables;

// A step sent to the database's thread: its answer once it has run, and the gate to give it up.
template <typename Value>
struct DatabaseRequest
{
    QFuture<DatabaseAnswer<Value>> answer;
    std::shared_ptr<StepGate> gate;
};

// The one thread that owns the connection and runs every statement of the program, a step at a time
// in the order they were sent, so that a database server that is slow to answer, or does not answer
// at all, never holds up the window, the clock or the room's screen. A step is a function of the
// tables that runs on that thread: it takes copies of what it needs and gives back what it read, and
// never touches the window's objects.
class DatabaseThread
{
public:
    explicit DatabaseThread(const DatabaseLocation &location);
    // Ends the thread (stop()); one that a server keeps waiting is left to the end of the process.
    ~DatabaseThread();
    DatabaseThread(const DatabaseThread &) = delete;
    DatabaseThread &operator=(const DatabaseThread &) = delete;

    // Queues the step; its answer says what it gave back, the error that stopped it, or that it was
    // given up before it was committed (its writes then rolled back).
    template <typename Value>
    DatabaseRequest<Value> send(std::function<void(DatabaseTables &, Value &)> step);

    const DatabaseLocation &location() const { return m_location; }
    // Why the database is not open, as of the last step that ran (databaseStateText()).
    QString stateText() const;

    // The program is ending: once the steps sent before have run, the connection is closed and a step
    // sent later fails instead of opening it again. Waits at most `limit` for that; false when a step
    // still waits for the server.
    bool closeForGood(std::chrono::milliseconds limit);
    // Ends the thread once the steps sent before have run; false when it has not ended within `limit`.
    bool stop(std::chrono::milliseconds limit);

    // The connection itself, for tests and tools that look into the database while no step runs.
    Database &database();

private:
    struct Worker;

    // Runs on the thread: false when the step was given up before or while it ran.
    static bool runStep(Worker &worker, StepGate &gate, const std::function<void(DatabaseTables &)> &step,
                        std::optional<DatabaseError> &failure);
    void post(std::function<void()> job);

    DatabaseLocation m_location;
    // Shared with the queued steps, which may outlive this object when a server never answers.
    std::shared_ptr<Worker> m_worker;
    std::unique_ptr<QThread> m_thread;
    bool m_stopped = false;
};

template <typename Value>
DatabaseRequest<Value> DatabaseThread::send(std::function<void(DatabaseTables &, Value &)> step)
{
    auto promise = std::make_shared<QPromise<DatabaseAnswer<Value>>>();
    auto gate = std::make_shared<StepGate>();
    promise->start();
    DatabaseRequest<Value> request{promise->future(), gate};
    post([worker = m_worker, promise, gate, step = std::move(step)] {
        DatabaseAnswer<Value> answer;
        answer.givenUp = !runStep(
            *worker, *gate, [&](DatabaseTables &tables) { step(tables, answer.value); }, answer.failure);
        promise->addResult(std::move(answer));
        promise->finish();
    });
    return request;
}
