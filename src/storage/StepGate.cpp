/*
 * Keeps one atomic state shared by the waiting window and the database's thread, changed only by
 * compare-and-swap, so that giving up a step and committing its write exclude each other:
 * whichever swap lands first wins.
 */
#include "storage/StepGate.h"

bool StepGate::giveUp()
{
    State state = m_state.load();
    while (state == State::Waiting || state == State::Running) {
        if (m_state.compare_exchange_weak(state, State::GivenUp))
            return true;
    }
    return state == State::GivenUp;
}

bool StepGate::start()
{
    State waiting = State::Waiting;
    return m_state.compare_exchange_strong(waiting, State::Running);
}

void StepGate::check() const
{
    if (isGivenUp())
        throw GivenUp();
}

void StepGate::enterCommit(bool writes)
{
    if (writes) {
        State running = State::Running;
        // Marked before check(): from here on giveUp fails, and a step already given up keeps its
        // state, so check raises.
        m_state.compare_exchange_strong(running, State::Committing);
    }
    check();
}

void StepGate::finish()
{
    State state = m_state.load();
    while (state == State::Running || state == State::Committing) {
        if (m_state.compare_exchange_weak(state, State::Done))
            return;
    }
}
