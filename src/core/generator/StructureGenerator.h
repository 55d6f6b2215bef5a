#pragma once

#include "core/generator/GeneratedStructure.h"
#include "core/generator/GeneratorInput.h"

// Makes a blind structure from the players, the stack, the time and the chips of an evening.
namespace StructureGenerator {

GeneratedStructure generate(const GeneratorInput &input);

} // namespace StructureGenerator
