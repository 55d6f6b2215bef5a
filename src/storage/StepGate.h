#pragma once

#include <atomic>
#include <exception>

// Whether a step sent to the database's thread may still be given up. The window that waits for it
// gives it up; the thread asks before each statement and before each commit. Once a write has begun
// to commit, the step can no longer be given up: the server may already have stored it.
class StepGate
{
public:
    // Raised on the database's thread in a step that was given up; what the step wrote is rolled back.
    class GivenUp : public std::exception
    {
    public:
        const char *what() const noexcept override { return "The step was given up"; }
    };

    // The waiting window: true when the step is given up, false when it is already committing or has
    // run.
    bool giveUp();
    bool isGivenUp() const { return m_state.load() == State::GivenUp; }
    // True once the step has begun to commit a write.
    bool isCommitting() const { return m_state.load() == State::Committing; }

    // The database's thread, when the step starts: false when it was given up while it waited.
    bool start();
    // The database's thread, before a statement: raises GivenUp when the step was given up.
    void check() const;
    // The database's thread, before a commit: raises GivenUp when the step was given up; a write's
    // commit then marks the step as committing.
    void enterCommit(bool writes);
    // The database's thread, once the step has run.
    void finish();

private:
    enum class State { Waiting, Running, Committing, GivenUp, Done };
    std::atomic<State> m_state{State::Waiting};
};
