#pragma once

#include "core/generator/GeneratorInput.h"

// How the playing time divides into levels and breaks.
namespace LevelTimes {

// Levels between two breaks: as many whole levels as fit into "Break every", at least one; 0 when
// there are no breaks (no "Break every" or no break length).
int levelsPerBreak(const GeneratorInput &input);
// Whether a break follows the level (from 1) in a structure of `levels` levels: never after the last.
bool breakAfter(const GeneratorInput &input, int level, int levels);
// Minutes that `levels` levels take with the breaks between them.
qint64 duration(const GeneratorInput &input, int levels);
// The number of levels whose time with breaks comes nearest the playing time; at a tie the larger.
// At least 1, at most the levels a structure may hold.
int levelCount(const GeneratorInput &input);

} // namespace LevelTimes
