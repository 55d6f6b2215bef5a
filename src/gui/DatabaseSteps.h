#pragma once

#include "gui/DatabaseErrorReports.h"
#include "storage/DatabaseThread.h"

#include <QFuture>

#include <chrono>
#include <functional>

class Prompter;
class QWidget;
class TimeSource;

// How the windows run their database steps: each is sent to the database's thread, and the window
// waits for its answer while the program goes on (the clock, the room's screen, the live view and
// the journal keep running). Until the answer comes the program takes no input; after a second a note
// says what it waits for, and after a few seconds the director can give the step up, which leaves
// the database as it was.
class DatabaseSteps
{
public:
    static constexpr std::chrono::milliseconds noteAfter{1000};
    static constexpr std::chrono::milliseconds cancelAfter{5000};

    DatabaseSteps(DatabaseThread &thread, TimeSource &time, Prompter &prompter);

    // Runs the step and waits for its answer over the window of `over` (none: the whole program).
    template <typename Value>
    DatabaseAnswer<Value> ask(QWidget *over, std::function<void(DatabaseTables &, Value &)> step);

    // Runs a step that answers nothing but whether it worked; a failure is reported as asked. False
    // when it failed or was given up.
    bool perform(QWidget *over, DatabaseErrorReport report, std::function<void(DatabaseTables &)> step);

    // Tells the director of a failed step as asked.
    void report(DatabaseErrorReport report, const DatabaseError &error);

    // Why the database is not open, as of the last step (empty while it is).
    QString stateText() const { return m_thread.stateText(); }

private:
    // False when the step was given up before its answer came.
    bool await(const QFuture<void> &answer, StepGate &gate, QWidget *over);

    DatabaseThread &m_thread;
    TimeSource &m_time;
    Prompter &m_prompter;
};

template <typename Value>
DatabaseAnswer<Value> DatabaseSteps::ask(QWidget *over, std::function<void(DatabaseTables &, Value &)> step)
{
    const DatabaseRequest<Value> request = m_thread.send<Value>(std::move(step));
    if (!await(QFuture<void>(request.answer), *request.gate, over)) {
        DatabaseAnswer<Value> givenUp;
        givenUp.givenUp = true;
        return givenUp;
    }
    return request.answer.result();
}
