// One event announced on a full 6 x 8 board where every piece carries a configurable ability with
// an event condition (the owner is on the battlefield), a goal getter (its left and right
// neighbours) and an effect (a count per goal): the notifier, the listener order, the goal
// pipeline, the effect tasks and the after-effect steps of 48 abilities.
// Content: the battle fixtures and bench/content (CARDGAME_SOURCE_DIR, else the working
// directory, is the source root).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "abilities/abilities_classes.h"
#include "abilities/ability/effection.h"
#include "battle/battle_classes.h"
#include "battle/battle_field_controller.h"
#include "battle/battle_tasks.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/core_classes.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "platform/class_registry.h"
#include "platform/engine.h"
#include "platform/log.h"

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
    log::setConsoleLevel(log::Level::Error);
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    const std::filesystem::path source(root ? root : ".");
    ClassRegistry classes;
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    registerBattleClasses(classes);
    registerAbilitiesClasses(classes);
    classes.add(BenchTouchEffect::staticClass());
    Engine engine;
    ResourceLoader::initialize(classes, {source / "tests/fixtures/battle", source / "bench/content"});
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
    for (GameObject* r : engine.activeScene().roots()) engine.destroyImmediate(*r);
    BattleFieldController::SelectMap = nullptr;
    ResourceLoader::shutdown();
}
BENCHMARK(OneEventThroughConfigurableAbilitiesOnAFullBoard);

}  // namespace

BENCHMARK_MAIN();
