#pragma once
// The battle a benchmark runs in: the classes it registers, its content directories, animations
// that take no time, an application controller and the stage under the battle root, run until
// the first frame is done (and the battle started, when asked). Everything goes with it, so the
// next benchmark of the program starts clean.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "abilities/abilities_classes.h"
#include "battle/battle_classes.h"
#include "battle/battle_field_controller.h"
#include "battle/scene_controller.h"
#include "bench_paths.h"
#include "core/common_constants.h"
#include "core/core_classes.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "game/game_classes.h"
#include "platform/class_registry.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg::bench {

// The classes of the layers up to the battle, and up to the abilities: for benchmarks that measure
// a lower layer without the higher layers' hooks.
inline void registerUpToBattle(ClassRegistry& classes) {
    registerPlatformClasses(classes);
    registerCoreClasses(classes);
    registerBattleClasses(classes);
}
inline void registerUpToAbilities(ClassRegistry& classes) {
    registerUpToBattle(classes);
    registerAbilitiesClasses(classes);
}

struct BenchBattleOptions {
    std::vector<std::filesystem::path> content;
    std::string stage = "Stage_Full";
    std::string battleRoot = "BattleRoot";
    // gameStart and the first turn, after the first frame.
    bool start = true;
    // The classes the battle knows: every layer's by default.
    std::function<void(ClassRegistry&)> registerClasses = registerGameClasses;
};

class BenchBattle {
  public:
    explicit BenchBattle(BenchBattleOptions options) {
        log::setConsoleLevel(log::Level::Error);
        options.registerClasses(classes);
        try {
            ResourceLoader::initialize(classes, options.content);
        } catch (const ContentError& e) {
            reason_ = e.what();  // the loader has logged each problem
            return;
        }
        GameController::setFillTime(0);
        GameController::setAttackTime(0);
        GameController::setPutCardTime(0);
        engine.activeScene().createRoot("GameController").addBehaviour<GameController>();
        try {
            CommonConstants::createFromContent();
        } catch (const GameError& e) {
            reason_ = e.what();
            return;
        }
        BattleFieldController::SelectMap = ResourceLoader::getPrefabNoWarning(options.stage);
        const Template* root = ResourceLoader::getPrefabNoWarning(options.battleRoot);
        if (!BattleFieldController::SelectMap || !root) return;
        root->instantiate(engine.activeScene());
        engine.runUntilIdle(100);
        ready_ = SceneController::SC() != nullptr;
        if (ready_ && options.start) {
            SceneController::SC()->gameStart();
            engine.runUntilIdle(1000);
        }
    }
    ~BenchBattle() {
        for (GameObject* r : engine.activeScene().roots()) engine.destroyImmediate(*r);
        BattleFieldController::SelectMap = nullptr;
        ResourceLoader::shutdown();
    }
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    // False when the content did not load or lacks the stage or the battle root (the benchmark
    // then skips with the reason).
    bool ready() const { return ready_; }
    // ready(), and when not, marks the benchmark skipped with the reason.
    bool readyOrSkip(benchmark::State& state) const {
        if (!ready_) state.SkipWithError(reason_.c_str());
        return ready_;
    }
    SceneController& sc() const { return *SceneController::SC(); }

    // Declared before the engine: the engine's objects refer to the registered classes.
    ClassRegistry classes;
    Engine engine;

  private:
    bool ready_ = false;
    std::string reason_ =
        "the benchmark's stage or battle root is missing from its content (set CARDGAME_SOURCE_DIR)";
};

}  // namespace cg::bench
