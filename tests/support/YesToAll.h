#pragma once

#include "core/Outcome.h"

// A request of the core made as a director who answers Yes to every question would make it: the
// outcome it ends with. A request that keeps asking ends as an error.
template <typename Request>
Outcome yesToAll(const Request &request)
{
    Answers answers;
    for (int asked = 0; asked < 10; ++asked) {
        const Outcome outcome = request(answers);
        if (!outcome.isQuestion())
            return outcome;
        answers.addYes(outcome.text());
    }
    return Outcome::error(QStringLiteral("The request kept asking."));
}
