#include "core/generator/StructureGenerator.h"

#include <benchmark/benchmark.h>

namespace {

GeneratorInput evening(qint32 players, qint32 playingMinutes, qint32 levelMinutes)
{
    GeneratorInput input;
    input.players = players;
    input.playingMinutes = playingMinutes;
    input.levelMinutes = levelMinutes;
    input.chips = ChipCase({{25, 300}, {100, 200}, {500, 100}, {1000, 100}, {5000, 50}});
    return input;
}

void generate(benchmark::State &state, const GeneratorInput &input)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(StructureGenerator::generate(input));
}

} // namespace

// The generator's dialog makes the structure again at every change of a field: an evening whose
// growth is fine, one with too few levels and one with too many, where the advice tries other times,
// level lengths and stacks.
static void BM_GenerateFineEvening(benchmark::State &state)
{
    generate(state, evening(20, 240, 20));
}
BENCHMARK(BM_GenerateFineEvening);

static void BM_GenerateTooFewLevels(benchmark::State &state)
{
    generate(state, evening(100, 120, 20));
}
BENCHMARK(BM_GenerateTooFewLevels);

static void BM_GenerateTooManyLevels(benchmark::State &state)
{
    generate(state, evening(2, 600, 10));
}
BENCHMARK(BM_GenerateTooManyLevels);
