// Battles per second of the simulator's random bot on the driver's fixture map (3 x 3, one wave
// and a boss), in fast mode, each battle to its win or fail. Content: the battle fixtures
// (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "bench_paths.h"
#include "game/battle_sim.h"
#include "game/game_process.h"
#include "platform/content_error.h"
#include "platform/log.h"

namespace {
using namespace cg;

void RandomBotBattles(benchmark::State& state) {
    log::setConsoleLevel(log::Level::Error);
    std::filesystem::path data = std::filesystem::temp_directory_path() / "cardgame-bench-sim";
    GameOptions options;
    options.contentDirectories = {bench::sourceDir() / "tests/fixtures/battle"};
    options.dataDirectory = data;
    options.seed = 1;
    options.fast = true;
    {
        std::optional<GameProcess> process;
        try {
            process.emplace(options);
        } catch (const ContentError& e) {
            state.SkipWithError(e.what());
            return;
        }
        SimOptions sim;
        sim.entry = {"Map_Drive", "BattleRoot_Drive", std::nullopt};
        sim.policy = SimPolicy::Random;
        BattleSim bots(*process, sim);
        int run = 0;
        long long turns = 0;
        for (auto _ : state) {
            SimBattle battle = bots.play(run++);
            if (battle.result == SimBattle::Result::Error) {
                state.SkipWithError(battle.error.c_str());
                break;
            }
            turns += battle.turns;
        }
        state.counters["battles/s"] =
            benchmark::Counter(static_cast<double>(run), benchmark::Counter::kIsRate);
        state.counters["turns/battle"] = run ? static_cast<double>(turns) / run : 0;
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(RandomBotBattles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
