// One whole turn change on a full 6 x 8 board where every piece carries an Attack, with every
// animation duration 0 (compare bench_turn, the same turn change without abilities).
//   Fighting: the top row brings archers (Player, attack up) and raiders (Enemy, attack down), so
//             every turn end has real attacks, deaths and refills.
//   NoGoals:  archers only: every attack searches and finds nothing (the cost of the reactions).
// Content: the battle and catalogue fixtures (CARDGAME_SOURCE_DIR, else the working directory, is
// the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "battle/battle_field_controller.h"
#include "battle/scene_controller.h"
#include "battle/waves/persistent_create_not_floor_strategy_list.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "game/game_classes.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

void turnChange(benchmark::State& state, const char* stage) {
    log::setConsoleLevel(log::Level::Error);
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    std::filesystem::path fixtures = std::filesystem::path(root ? root : ".") / "tests/fixtures";
    ClassRegistry classes;
    registerGameClasses(classes);
    Engine engine;
    ResourceLoader::initialize(classes, {fixtures / "battle", fixtures / "catalogue"});
    PersistentCreateNotFloorStrategyList::resetLimitCounts();
    GameController::setFillTime(0);
    GameController::setAttackTime(0);
    GameController::setPutCardTime(0);
    engine.activeScene().createRoot("GameController").addBehaviour<GameController>();
    BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning(stage);
    const Template* battleRoot = ResourceLoader::getPrefabNoWarning("BattleRoot");
    if (!BattleFieldController::SelectMap || !battleRoot) {
        state.SkipWithError("fixture content not found (set CARDGAME_SOURCE_DIR)");
        ResourceLoader::shutdown();
        return;
    }
    battleRoot->instantiate(engine.activeScene());
    engine.runUntilIdle(100);
    SceneController* sc = SceneController::SC();
    sc->gameStart();
    engine.runUntilIdle(1000);
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::uint64_t before = engine.frameCount();
        sc->letNextTurn();
        engine.runUntilIdle(1000);
        frames += static_cast<std::int64_t>(engine.frameCount() - before);
    }
    state.counters["frames/turn"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["turns/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pieces"] = sc->NotFloorCount();
    for (GameObject* r : engine.activeScene().roots()) engine.destroyImmediate(*r);
    BattleFieldController::SelectMap = nullptr;
    ResourceLoader::shutdown();
}

void TurnChangeEveryPieceAttacks_Fighting(benchmark::State& state) {
    turnChange(state, "Stage_Attackers");
}
void TurnChangeEveryPieceAttacks_NoGoals(benchmark::State& state) {
    turnChange(state, "Stage_Archers");
}
BENCHMARK(TurnChangeEveryPieceAttacks_Fighting);
BENCHMARK(TurnChangeEveryPieceAttacks_NoGoals);

}  // namespace

BENCHMARK_MAIN();
