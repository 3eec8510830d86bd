// One whole turn change on a full 6 x 8 board with every animation duration 0: the turn end, the
// turn begin with its fill, the bottom row cleared, the columns moved down and a new top row.
// Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "battle/battle_classes.h"
#include "battle/battle_field_controller.h"
#include "battle/scene_controller.h"
#include "core/core_classes.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

void TurnChangeOnAFullBoard(benchmark::State& state) {
    log::setConsoleLevel(log::Level::Error);
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    std::filesystem::path fixtures = std::filesystem::path(root ? root : ".") / "tests/fixtures/battle";
    ClassRegistry classes;
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    registerBattleClasses(classes);
    Engine engine;
    ResourceLoader::initialize(classes, {fixtures});
    GameController::setFillTime(0);
    GameController::setAttackTime(0);
    GameController::setPutCardTime(0);
    engine.activeScene().createRoot("GameController").addBehaviour<GameController>();
    BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning("Stage_Full");
    const Template* battleRoot = ResourceLoader::getPrefabNoWarning("BattleRoot");
    if (!BattleFieldController::SelectMap || !battleRoot) {
        state.SkipWithError("fixture content not found (set CARDGAME_SOURCE_DIR)");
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
    state.counters["pieces"] = sc->NotFloorCount();
    for (GameObject* r : engine.activeScene().roots()) engine.destroyImmediate(*r);
    BattleFieldController::SelectMap = nullptr;
    ResourceLoader::shutdown();
}
BENCHMARK(TurnChangeOnAFullBoard);

}  // namespace

BENCHMARK_MAIN();
