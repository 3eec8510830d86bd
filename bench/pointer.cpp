// The pointer on a full 6 x 8 board: finding the object under the pointer, and a whole drag of a
// piece (press, six moves with the cost display of every floor, release outside the grid, which
// puts the piece back). Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working
// directory, is the source root).
#include <benchmark/benchmark.h>

#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"
#include "platform/engine.h"

namespace {
using namespace cg;

// A started battle on the full board, with a Knight on cell (2, 3).
class FullBoard {
  public:
    FullBoard()
        : battle({.content = {bench::sourceDir() / "tests/fixtures/battle"},
                  .registerClasses = bench::registerUpToBattle}),
          engine(battle.engine) {
        if (!battle.ready()) return;
        SceneController& sc = battle.sc();
        if (NotFloor* old = sc.getNotFloor(2, 3)) engine.destroyImmediate(old->gameObject());
        sc.generateGridObjectToGrid(2, 3, "Knight");
        engine.runUntilIdle(100);
    }
    bench::BenchBattle battle;
    Engine& engine;
};

void HitTestOnAFullBoard(benchmark::State& state) {
    FullBoard board;
    if (!board.battle.readyOrSkip(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(PointerInput::hitTest({2.2f, 3.1f}));
}
BENCHMARK(HitTestOnAFullBoard);

void DragGestureOnAFullBoard(benchmark::State& state) {
    FullBoard board;
    if (!board.battle.readyOrSkip(state)) return;
    PointerInput& pointer = board.engine.pointer();
    for (auto _ : state) {
        pointer.press({2, 3});
        for (int i = 1; i <= 6; ++i) {
            pointer.move({2 + 1.5f * static_cast<float>(i), 3});
            board.engine.tick();
        }
        pointer.release({11, 3});
        board.engine.runUntilIdle(100);
    }
}
BENCHMARK(DragGestureOnAFullBoard);

}  // namespace

BENCHMARK_MAIN();
