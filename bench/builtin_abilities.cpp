// The built-in abilities at a turn end: every cell of a full 6 x 8 board holds a piece with a
// Sleep, a Freeze and a CollectEnergy (counts too high to run out), and one TurnEndEvent is
// announced and run to its end through the battle's notifier (144 reactions, the Sleep ones at
// order 1 after the others). A second case fires a cannon of step 3 along a row of the same board,
// with every animation duration 0 (the shot, three hits and the recoil).
// Content: the battle and catalogue fixtures (CARDGAME_SOURCE_DIR, else the working directory, is
// the source root).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "abilities/ability/ability.h"
#include "battle/battle_field_controller.h"
#include "battle/events/turn_events.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"
#include "catalogue/builtins/states/freeze.h"
#include "catalogue/builtins/states/sleep.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"

namespace {
using namespace cg;

// A battle on Stage_Full with the battle and catalogue fixtures, not started.
bench::BenchBattleOptions fixtureBattle() {
    const std::filesystem::path fixtures = bench::sourceDir() / "tests/fixtures";
    return {.content = {fixtures / "battle", fixtures / "catalogue"}, .start = false};
}

void TurnEndThroughSleepFreezeAndCollectOnEveryCell(benchmark::State& state) {
    bench::BenchBattle battle(fixtureBattle());
    if (!battle.readyOrSkip(state)) return;
    Engine& engine = battle.engine;
    SceneController* sc = &battle.sc();
    Sleep* last = nullptr;
    for (int y = 0; y < sc->yRow; ++y)
        for (int x = 0; x < sc->xColumn; ++x) {
            if (NotFloor* old = sc->getNotFloor(x, y)) old->destroyGameObject();
            auto& piece = static_cast<NotFloor&>(sc->generateGridObjectToGrid(x, y, "Knight"));
            last = static_cast<Sleep*>(piece.addAbility("Sleep_2"));
            last->sleepTurns = 1 << 30;
            static_cast<Freeze*>(piece.addAbility("Freeze_2"))->useTimes = 1 << 30;
            piece.addAbility("CollectEnergy");
        }
    engine.tick();  // the first frame: the abilities register
    engine.runUntilIdle(100);
    CoroutineNotifier& notifier = BattleFieldController::BC()->GlobalGameEventsNotifier();
    for (auto _ : state) {
        GameController::GC()->startTask(
            notifier.notify(EventEnums::TurnEndEvent, std::make_shared<TurnEndEvent>()));
        engine.runUntilIdle(100);
    }
    if (!last || last->sleepTurns != (1 << 30) - static_cast<int>(state.iterations()))
        state.SkipWithError("the sleepers did not count down");
    state.counters["reactions/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 3 * sc->xColumn * sc->yRow, benchmark::Counter::kIsRate);
}

void CannonShotWithThreeHitsAndTheRecoil(benchmark::State& state) {
    bench::BenchBattle battle(fixtureBattle());
    if (!battle.readyOrSkip(state)) return;
    Engine& engine = battle.engine;
    SceneController* sc = &battle.sc();
    for (int x = 0; x < sc->xColumn; ++x)
        if (NotFloor* old = sc->getNotFloor(x, 0)) old->destroyGameObject();
    engine.runUntilIdle(100);
    auto& cannon = static_cast<NotFloor&>(sc->generateGridObjectToGrid(1, 0, "CannonTower"));
    for (int x = 3; x < 6; ++x) sc->generateGridObjectToGrid(x, 0, "Wall");  // power 9: survives
    engine.tick();  // the first frame: the cannon registers
    engine.runUntilIdle(100);
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sc->setMoveEnergy(3);
        NotFloor* shot = &static_cast<NotFloor&>(sc->generateGridObjectToGrid(2, 0, "Knight"));
        for (int x = 3; x < 6; ++x) sc->getNotFloor(x, 0)->setPower(9);
        engine.runUntilIdle(100);
        state.ResumeTiming();
        std::uint64_t before = engine.frameCount();
        GameController::GC()->startTask(sc->ManualExchangeNotFloors(shot, sc->getFloor(cannon.gridPosition)));
        engine.runUntilIdle(100);
        frames += static_cast<std::int64_t>(engine.frameCount() - before);
        state.PauseTiming();
        if (sc->getNotFloor(3, 0)->Power() != 7) {
            state.SkipWithError("the cannon did not fire");
            break;
        }
        // Back to its cell for the next shot.
        if (cannon.gridPosition.x != 1) {
            GameController::GC()->startTask(sc->ExchangeNotFloorsButNoTouch(cannon.gridPosition, {1, 0}));
            engine.runUntilIdle(100);
        }
        state.ResumeTiming();
    }
    state.counters["frames/shot"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

BENCHMARK(TurnEndThroughSleepFreezeAndCollectOnEveryCell);
BENCHMARK(CannonShotWithThreeHitsAndTheRecoil);

}  // namespace

BENCHMARK_MAIN();
