// The pointer on a full 6 x 8 board: finding the object under the pointer, and a whole drag of a
// piece (press, six moves with the cost display of every floor, release outside the grid, which
// puts the piece back). Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working
// directory, is the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "battle/battle_classes.h"
#include "battle/battle_field_controller.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/core_classes.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

// A started battle on the full board, with a Knight on cell (2, 3).
class FullBoard {
  public:
    FullBoard() {
        log::setConsoleLevel(log::Level::Error);
        const char* root = std::getenv("CARDGAME_SOURCE_DIR");
        std::filesystem::path fixtures = std::filesystem::path(root ? root : ".") / "tests/fixtures/battle";
        registerPlatformClasses(classes);
        registerCoreClasses(classes);
        registerBattleClasses(classes);
        ResourceLoader::initialize(classes, {fixtures});
        GameController::setFillTime(0);
        engine.activeScene().createRoot("GameController").addBehaviour<GameController>();
        BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning("Stage_Full");
        const Template* battleRoot = ResourceLoader::getPrefabNoWarning("BattleRoot");
        if (!BattleFieldController::SelectMap || !battleRoot) return;
        battleRoot->instantiate(engine.activeScene());
        engine.runUntilIdle(100);
        SceneController::SC()->gameStart();
        engine.runUntilIdle(1000);
        if (NotFloor* old = SceneController::SC()->getNotFloor(2, 3))
            engine.destroyImmediate(old->gameObject());
        SceneController::SC()->generateGridObjectToGrid(2, 3, "Knight");
        engine.runUntilIdle(100);
        ready = true;
    }
    ~FullBoard() {
        for (GameObject* r : engine.activeScene().roots()) engine.destroyImmediate(*r);
        BattleFieldController::SelectMap = nullptr;
        ResourceLoader::shutdown();
    }
    ClassRegistry classes;
    Engine engine;
    bool ready = false;
};

void HitTestOnAFullBoard(benchmark::State& state) {
    FullBoard board;
    if (!board.ready) {
        state.SkipWithError("fixture content not found (set CARDGAME_SOURCE_DIR)");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(PointerInput::hitTest({2.2f, 3.1f}));
}
BENCHMARK(HitTestOnAFullBoard);

void DragGestureOnAFullBoard(benchmark::State& state) {
    FullBoard board;
    if (!board.ready) {
        state.SkipWithError("fixture content not found (set CARDGAME_SOURCE_DIR)");
        return;
    }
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
