// One whole turn change on a full 6 x 8 board with every animation duration 0: the turn end, the
// turn begin with its fill, the bottom row cleared, the columns moved down and a new top row.
// Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include "bench_battle.h"

namespace {
using namespace cg;

void TurnChangeOnAFullBoard(benchmark::State& state) {
    bench::BenchBattle battle({.content = {bench::sourceDir() / "tests/fixtures/battle"},
                               .registerClasses = bench::registerUpToBattle});
    if (!battle.readyOrSkip(state)) return;
    SceneController& sc = battle.sc();
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::uint64_t before = battle.engine.frameCount();
        sc.letNextTurn();
        battle.engine.runUntilIdle(1000);
        frames += static_cast<std::int64_t>(battle.engine.frameCount() - before);
    }
    state.counters["frames/turn"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["pieces"] = sc.NotFloorCount();
}
BENCHMARK(TurnChangeOnAFullBoard);

}  // namespace

BENCHMARK_MAIN();
