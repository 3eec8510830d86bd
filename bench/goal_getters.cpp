// Goal getters on a full 6 x 8 board: the rings around a middle piece (radius 3, a camp filter,
// the nearest 4 chosen) and the four rays from it across the board.
// Content: the battle fixtures (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include "abilities/filters/not_floor_filter.h"
#include "abilities/goals/get_around_goal_getter.h"
#include "abilities/goals/goal_getter_get_by_directions.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"

namespace {
using namespace cg;

// A started battle on the fixture stage "Stage_Full" with every cell filled, for the lifetime of
// the object.
class FullBoard {
  public:
    FullBoard() : battle_({.content = {bench::sourceDir() / "tests/fixtures/battle"}}) {
        if (!battle_.ready()) return;
        SceneController& sc = battle_.sc();
        for (int x = 0; x < sc.xColumn; ++x)
            for (int y = 0; y < sc.yRow; ++y)
                if (!sc.getNotFloor(x, y)) sc.generateGridObjectToGrid(x, y, "Rock");
        center_ = sc.getNotFloor(2, 4);
    }
    bool readyOrSkip(benchmark::State& state) const { return battle_.readyOrSkip(state); }
    NotFloor* center() const { return center_; }

  private:
    bench::BenchBattle battle_;
    NotFloor* center_ = nullptr;
};

void AroundRadius3NearestFour(benchmark::State& state) {
    FullBoard board;
    if (!board.readyOrSkip(state)) return;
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
    if (!board.readyOrSkip(state)) return;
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
