// One event announced on a full 6 x 8 board where every piece carries a configurable ability with
// an event condition (the owner is on the battlefield), a goal getter (its left and right
// neighbours) and an effect (a count per goal): the notifier, the listener order, the goal
// pipeline, the effect tasks and the after-effect steps of 48 abilities.
// Content: the battle fixtures and bench/content (CARDGAME_SOURCE_DIR, else the working
// directory, is the source root).
#include <benchmark/benchmark.h>

#include "abilities/ability/effection.h"
#include "battle/battle_tasks.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"

namespace cg {

// Counts the goals it is given.
class BenchTouchEffect : public Effection {
    CG_CLASS(BenchTouchEffect, Effection)
  public:
    static inline std::int64_t touched = 0;
    Task effct(Weak<Entity>, Goals goals, Weak<EventData>) override {
        touched += static_cast<std::int64_t>(goals.size());
        co_return;
    }
};
CG_DEFINE_CLASS(BenchTouchEffect)

}  // namespace cg

namespace {
using namespace cg;

void OneEventThroughConfigurableAbilitiesOnAFullBoard(benchmark::State& state) {
    bench::BenchBattle battle(
        {.content = {bench::sourceDir() / "tests/fixtures/battle", bench::sourceDir() / "bench/content"},
         .registerClasses = [](ClassRegistry& classes) {
             bench::registerUpToAbilities(classes);
             classes.add(BenchTouchEffect::staticClass());
         }});
    if (!battle.readyOrSkip(state)) return;
    Engine& engine = battle.engine;
    SceneController* sc = &battle.sc();
    int abilities = 0;
    for (int y = 0; y < sc->yRow; ++y)
        for (NotFloor* piece : sc->getNotFloorRow(y))
            if (piece && piece->addAbility("Bench_Configurable")) ++abilities;
    engine.runUntilIdle(100);

    BenchTouchEffect::touched = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        std::uint64_t before = engine.frameCount();
        BattleTasks::notify(EventEnums::OnBureauStart, std::make_shared<EventData>());
        engine.runUntilIdle(1000);
        frames += static_cast<std::int64_t>(engine.frameCount() - before);
    }
    state.counters["frames/event"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["goals/event"] = benchmark::Counter(static_cast<double>(BenchTouchEffect::touched),
                                                       benchmark::Counter::kAvgIterations);
    state.counters["abilities"] = abilities;
}
BENCHMARK(OneEventThroughConfigurableAbilitiesOnAFullBoard);

}  // namespace

BENCHMARK_MAIN();
