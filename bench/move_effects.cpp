// GridMove's ring search on a full 6 x 8 board: every piece is a goal and searches every ring of
// the board for a piece of a tag nobody carries (so nothing moves and every ring of every goal is
// filtered), and the same with one enemy to close in on (one goal moves per pass).
// Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include "abilities/filters/not_floor_filter.h"
#include "battle/battle_field_controller.h"
#include "battle/battle_tasks.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"
#include "catalogue/catalogue_classes.h"
#include "catalogue/effects/movement/grid_move.h"

namespace {
using namespace cg;

void GridMoveCloseToOnAFullBoard(benchmark::State& state, NotFloorTags wanted) {
    bench::BenchBattle battle({.content = {bench::sourceDir() / "tests/fixtures/battle"},
                               .start = false,
                               .registerClasses = [](ClassRegistry& classes) {
                                   bench::registerUpToAbilities(classes);
                                   registerCatalogueClasses(classes);
                               }});
    if (!battle.readyOrSkip(state)) return;
    Engine& engine = battle.engine;
    SceneController* sc = SceneController::SC();
    for (int y = 0; y < sc->yRow; ++y)
        for (int x = 0; x < sc->xColumn; ++x)
            if (!sc->getNotFloor(x, y))
                sc->generateGridObjectToGrid(x, y, x == 0 && y == 7 ? "Slime" : "Rock");
    engine.runUntilIdle(100);
    std::vector<GridObject*> goals;
    for (int y = 0; y < sc->yRow; ++y)
        for (NotFloor* piece : sc->getNotFloorRow(y))
            if (piece) goals.push_back(piece);

    auto filter = std::make_shared<NotFloorFilter>();
    filter->tags = {wanted};
    GridMove effect;
    effect.strategy = MoveStrategies::closeTo;
    effect.searchRadius = sc->xColumn + sc->yRow;
    effect.notFloorFilter = filter;
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::uint64_t before = engine.frameCount();
        BattleTasks::startOnController(effect.effct(nullptr, Effection::toGoals(goals), nullptr),
                                       *BattleFieldController::BC(), "effct");
        engine.runUntilIdle(1000);
        frames += static_cast<std::int64_t>(engine.frameCount() - before);
    }
    state.counters["goals"] = static_cast<double>(goals.size());
    state.counters["frames/run"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(GridMoveCloseToOnAFullBoard, NoCandidateAnywhere, NotFloorTags::Food);
BENCHMARK_CAPTURE(GridMoveCloseToOnAFullBoard, OneEnemyToCloseIn, NotFloorTags::Role);

}  // namespace

BENCHMARK_MAIN();
