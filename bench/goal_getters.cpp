// Goal getters on a full 6 x 8 board: the rings around a middle piece (radius 3, a camp filter,
// the nearest 4 chosen) and the four rays from it across the board.
// Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "abilities/filters/not_floor_filter.h"
#include "abilities/goals/get_around_goal_getter.h"
#include "abilities/goals/goal_getter_get_by_directions.h"
#include "battle/battle_field_controller.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "game/game_classes.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

// A started battle on the fixture stage "Stage_Full" with every cell filled, for the lifetime of
// the object.
class FullBoard {
  public:
    FullBoard() {
        log::setConsoleLevel(log::Level::Error);
        const char* root = std::getenv("CARDGAME_SOURCE_DIR");
        std::filesystem::path fixtures = std::filesystem::path(root ? root : ".") / "tests/fixtures/battle";
        registerGameClasses(classes_);
        ResourceLoader::initialize(classes_, {fixtures});
        GameController::setFillTime(0);
        GameController::setAttackTime(0);
        GameController::setPutCardTime(0);
        engine_.activeScene().createRoot("GameController").addBehaviour<GameController>();
        BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning("Stage_Full");
        const Template* battleRoot = ResourceLoader::getPrefabNoWarning("BattleRoot");
        if (!BattleFieldController::SelectMap || !battleRoot) return;
        battleRoot->instantiate(engine_.activeScene());
        engine_.runUntilIdle(100);
        SceneController::SC()->gameStart();
        engine_.runUntilIdle(1000);
        SceneController* sc = SceneController::SC();
        for (int x = 0; x < sc->xColumn; ++x)
            for (int y = 0; y < sc->yRow; ++y)
                if (!sc->getNotFloor(x, y)) sc->generateGridObjectToGrid(x, y, "Rock");
        center_ = sc->getNotFloor(2, 4);
    }
    ~FullBoard() {
        for (GameObject* r : engine_.activeScene().roots()) engine_.destroyImmediate(*r);
        BattleFieldController::SelectMap = nullptr;
        ResourceLoader::shutdown();
    }
    FullBoard(const FullBoard&) = delete;
    FullBoard& operator=(const FullBoard&) = delete;
    NotFloor* center() const { return center_; }

  private:
    ClassRegistry classes_;
    Engine engine_;
    NotFloor* center_ = nullptr;
};

void AroundRadius3NearestFour(benchmark::State& state) {
    FullBoard board;
    if (!board.center()) {
        state.SkipWithError("fixture content not found (set CARDGAME_SOURCE_DIR)");
        return;
    }
    GetAroundGoalGetter around;
    around.radius = 3;
    auto neutral = std::make_shared<NotFloorFilter>();
    neutral->isFiltByCamp = true;
    neutral->camp = Camps::Neutrality;
    around.goalGetterFilter = neutral;
    around.isChooseCloseToCenter = true;
    around.closeToCenterMaxCount = 4;
    std::size_t found = 0;
    for (auto _ : state) {
        GridObjectList goals = around.getGoal(board.center(), nullptr);
        found = goals.size();
        benchmark::DoNotOptimize(goals);
    }
    state.counters["goals"] = static_cast<double>(found);
}
BENCHMARK(AroundRadius3NearestFour);

void FourRaysAcrossTheBoard(benchmark::State& state) {
    FullBoard board;
    if (!board.center()) {
        state.SkipWithError("fixture content not found (set CARDGAME_SOURCE_DIR)");
        return;
    }
    GoalGetter_GetByDirections rays;
    rays.directions = {Directions::Up, Directions::Right, Directions::Down, Directions::Left};
    rays.everyDirectionCount = 8;
    rays.allCountCell = 100;
    std::size_t found = 0;
    for (auto _ : state) {
        GridObjectList goals = rays.getGoal(board.center(), nullptr);
        found = goals.size();
        benchmark::DoNotOptimize(goals);
    }
    state.counters["goals"] = static_cast<double>(found);
}
BENCHMARK(FourRaysAcrossTheBoard);

}  // namespace

BENCHMARK_MAIN();
