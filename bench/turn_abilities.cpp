// One whole turn change on a full 6 x 8 board where every piece carries an Attack, with every
// animation duration 0, the pieces' hit flashes included (compare bench_turn, the same turn
// change without abilities). The board is filled, and refilled from the top, with archers
// (Player, attack up) and raiders (Enemy, attack down), so every turn end has real attacks,
// deaths and refills.
//   Fighting:              the attack only.
//   FightingConfigurable:  also a configurable ability on every piece, reacting to the turn end
//                          with a condition (on the battlefield), a goal getter (left and right
//                          neighbours) and an effect (a count of its goals).
//   NoGoalsConfigurable:   archers only, with both abilities: every attack searches and finds
//                          nothing (the cost of the reactions themselves).
// Content: tests/fixtures/battle and bench/turn_abilities_content (CARDGAME_SOURCE_DIR, else the
// working directory, is the source root).
#include <benchmark/benchmark.h>

#include "abilities/ability/effection.h"
#include "battle/run_state.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"
#include "game/game_classes.h"

namespace cg {

// Counts the goals it is given.
class BenchCountEffect : public Effection {
    CG_CLASS(BenchCountEffect, Effection)
  public:
    static inline std::int64_t goals = 0;
    Task effct(Weak<Entity>, Goals targets, Weak<EventData>) override {
        goals += static_cast<std::int64_t>(targets.size());

        co_return;
    }
};
CG_DEFINE_CLASS(BenchCountEffect)

}  // namespace cg

namespace {
using namespace cg;

void turnChange(benchmark::State& state, const char* stage) {
    RunState::current().start();
    bench::BenchBattle battle({.content = {bench::sourceDir() / "tests/fixtures/battle",
                                           bench::sourceDir() / "bench/turn_abilities_content"},
                               .stage = stage,
                               .registerClasses = [](ClassRegistry& classes) {
                                   registerGameClasses(classes);
                                   classes.add(BenchCountEffect::staticClass());
                               }});
    if (!battle.readyOrSkip(state)) return;
    SceneController& sc = battle.sc();
    std::int64_t frames = 0;
    BenchCountEffect::goals = 0;
    for (auto _ : state) {
        std::uint64_t before = battle.engine.frameCount();
        sc.letNextTurn();
        battle.engine.runUntilIdle(1000);
        frames += static_cast<std::int64_t>(battle.engine.frameCount() - before);
    }
    state.counters["frames/turn"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["turns/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["pieces"] = sc.NotFloorCount();
    state.counters["effectGoals/turn"] =
        benchmark::Counter(static_cast<double>(BenchCountEffect::goals), benchmark::Counter::kAvgIterations);
}

void TurnChangeEveryPieceAttacks_Fighting(benchmark::State& state) {
    turnChange(state, "Bench_Stage_Fighting");
}
void TurnChangeEveryPieceAttacks_FightingConfigurable(benchmark::State& state) {
    turnChange(state, "Bench_Stage_FightingConfigurable");
}
void TurnChangeEveryPieceAttacks_NoGoalsConfigurable(benchmark::State& state) {
    turnChange(state, "Bench_Stage_NoGoalsConfigurable");
}
BENCHMARK(TurnChangeEveryPieceAttacks_Fighting);
BENCHMARK(TurnChangeEveryPieceAttacks_FightingConfigurable);
BENCHMARK(TurnChangeEveryPieceAttacks_NoGoalsConfigurable);

}  // namespace

BENCHMARK_MAIN();
