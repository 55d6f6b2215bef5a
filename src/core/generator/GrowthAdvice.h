#pragma once

#include "core/generator/BlindLadder.h"
#include "core/generator/GeneratorInput.h"

#include <QString>

// What the director reads when the blinds would grow too slowly or too fast, with the changes of the
// evening that would bring the growth within its bounds: a longer or shorter playing time, another
// level length, another stack. Each change is only offered when the generator, run with it, is content.
namespace GrowthAdvice {

// "Too few levels for these chips: play 40 minutes longer or start with a smaller stack"; the empty
// text when the growth is fine.
QString warning(const GeneratorInput &input, const BlindLadder &ladder);

} // namespace GrowthAdvice
