#pragma once

#include "storage/DatabaseError.h"

#include <optional>

// What a step on the database's thread came back with.
template <typename Value>
struct DatabaseAnswer
{
    // What the step read or made; after a failure, what it had read until then.
    Value value{};
    // The error that stopped the step.
    std::optional<DatabaseError> failure;
    // The step was given up: nothing of it is stored, and what it read is dropped.
    bool givenUp = false;

    bool isDone() const { return !failure && !givenUp; }
};
