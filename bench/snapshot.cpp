// The battlefield snapshot of a full 6 x 8 battle of the shipped content (the rogue run's first
// map, played until its board, hand and piles are full): collecting it, writing it to its file
// (archive text, save-file encoding, atomic replace with sync) and rebuilding the battle from it.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/battle_field_controller.h"
#include "battle/hand/cards_panel.h"
#include "battle/scene_controller.h"
#include "bench_paths.h"
#include "game/drive_session.h"
#include "game/game_process.h"
#include "modes/game_archive_manager.h"
#include "persistence/game_archive_files.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

// Setup for the three benchmarks: a whole game process with a battle played through driver
// commands. Each benchmark builds its own before its timed loop, so start-up and the four turns
// are not measured.
struct SnapshotBattle {
    SnapshotBattle() : process(options()), session(process) {
        session.handleLine(R"({"cmd":"battle","map":"RogueMap_Theme1_Chapter1_Stage1","stage":"Stage_Rogue"})");
        for (int turn = 0; turn < 4; ++turn) session.handleLine(R"({"cmd":"next_turn"})");
        file = GameArchiveFiles::BATTLEFIELD_DIRECTORY() / "Bench.txt";
    }
    // Static because it runs in the constructor's initializer list, before any member exists. The
    // log level is set here so that it already holds while the process starts.
    static GameOptions options() {
        log::setConsoleLevel(log::Level::Error);
        GameOptions o;
        o.contentDirectories = {bench::sourceDir() / "content"};
        o.dataDirectory = std::filesystem::temp_directory_path() / "cardgame_bench_snapshot";
        o.seed = 3;
        o.fast = true;
        return o;
    }
    // Reports the size of the battle beside the times; a missing scene controller or hand gives 0.
    // The "bytes" counter needs an earlier collectBattlefieldData, since it measures the archive
    // the manager holds, as JSON text and not as the encoded file.
    void count(benchmark::State& state) {
        SceneController* sc = SceneController::SC();
        state.counters["pieces"] = sc ? sc->NotFloorCount() : 0;
        state.counters["floors"] = sc ? sc->FloorCount() : 0;
        CardsPanel* hand = CardsPanel::Single();
        state.counters["piles"] = hand ? static_cast<double>(hand->WillDrawCardsTrans().childCount() +
                                                             hand->DiscardedCardsTrans().childCount())
                                       : 0;
        if (const auto& saved = GameArchiveManager::Singleton()->ArchiveWillSave())
            state.counters["bytes"] = static_cast<double>(saved->toJson().size());
    }
    // Declared before the session, which is built on it and so is destroyed first.
    GameProcess process;
    DriveSession session;
    std::filesystem::path file;
};

void CollectFullBattle(benchmark::State& state) {
    SnapshotBattle battle;
    GameArchiveManager& manager = *GameArchiveManager::Singleton();
    for (auto _ : state) manager.collectBattlefieldData();
    battle.count(state);
}
BENCHMARK(CollectFullBattle)->Unit(benchmark::kMicrosecond);

void CollectAndWriteFullBattle(benchmark::State& state) {
    SnapshotBattle battle;
    GameArchiveManager& manager = *GameArchiveManager::Singleton();
    for (auto _ : state) {
        manager.collectBattlefieldData();
        manager.saveBattlefieldArchiveToFile(battle.file);
    }
    battle.count(state);
}
BENCHMARK(CollectAndWriteFullBattle)->Unit(benchmark::kMicrosecond);

void RestoreFullBattle(benchmark::State& state) {
    SnapshotBattle battle;
    GameArchiveManager& manager = *GameArchiveManager::Singleton();
    manager.collectBattlefieldData();
    manager.saveBattlefieldArchiveToFile(battle.file);
    // Counted before the loop, while the scene is still the one that was played.
    battle.count(state);
    Engine& engine = battle.process.engine();
    for (auto _ : state) {
        // Tearing down the old battle is kept out of the time; only the load is measured.
        state.PauseTiming();
        BattleFieldController& root = *BattleFieldController::BC();
        // Dereferenced without a check, so each load has to leave a scene controller for the next
        // iteration.
        engine.destroyImmediate(SceneController::SC()->gameObject());
        // Relics and blessings sit in holders reached from the battlefield root, so they are
        // cleared separately from the scene; a null holder is skipped.
        for (GameObject* holder : {root.RelicsTrans(), root.ForeverBlessingsTrans()})
            if (holder)
                for (GameObject* child : holder->children()) engine.destroyImmediate(*child);
        state.ResumeTiming();
        manager.loadBattlefieldArchiveByPath(root, battle.file);
    }
}
BENCHMARK(RestoreFullBattle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
