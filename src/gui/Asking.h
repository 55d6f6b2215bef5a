#pragma once

#include "core/Outcome.h"

#include <functional>

class Prompter;

// Puts the outcomes of core's requests to the director.
namespace Asking {

// Shows a notice or an error, or the text a done request has to say; a question is not asked.
void show(Prompter &prompter, const Outcome &outcome);

// Makes the request, asks each question it comes back with and makes it again with the Yes answers
// so far, until it is done (true) or refused or answered No (false). What it has to say is shown.
bool settle(Prompter &prompter, const std::function<Outcome(const Answers &)> &request);

} // namespace Asking
