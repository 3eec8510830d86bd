// Battles per second of the simulator: the random bot on the driver's fixture map (3 x 3, one
// wave and a boss), and both bots on each map of the shipped first chapter, in fast mode, each
// battle to its win or fail (CARDGAME_SOURCE_DIR, else the working directory, is the source
// root). Battle r uses seed 1 + r, as `cardgame sim --seed 1` does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "bench_paths.h"
#include "game/battle_sim.h"
#include "game/game_process.h"
#include "platform/content_error.h"
#include "platform/log.h"

namespace {
using namespace cg;

// Plays battle after battle of `sim.entry` with the content of `content` and reports the rate.
void playBattles(benchmark::State& state, const std::filesystem::path& content, SimOptions sim) {
    log::setConsoleLevel(log::Level::Error);
    std::filesystem::path data = std::filesystem::temp_directory_path() / "cardgame-bench-sim";
    GameOptions options;
    options.contentDirectories = {content};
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

void RandomBotBattles(benchmark::State& state) {
    SimOptions sim;
    sim.entry = {"Map_Drive", "BattleRoot_Drive", std::nullopt};
    sim.policy = SimPolicy::Random;
    playBattles(state, bench::sourceDir() / "tests/fixtures/battle", sim);
}
BENCHMARK(RandomBotBattles)->Unit(benchmark::kMillisecond);

const char* const kChapterMaps[] = {"RogueMap_Theme1_Chapter1_Stage1", "RogueMap_Theme1_Chapter1_Stage2",
                                    "RogueMap_Theme1_Chapter1_Stage3"};

// range(0): the map's index in kChapterMaps; range(1): 0 random, 1 greedy.
void ChapterBattles(benchmark::State& state) {
    const char* map = kChapterMaps[state.range(0)];
    SimOptions sim;
    sim.entry = {map, "Stage_Rogue", std::nullopt};
    sim.seed = 1;
    sim.policy = state.range(1) ? SimPolicy::Greedy : SimPolicy::Random;
    state.SetLabel(std::string(map) + (sim.policy == SimPolicy::Greedy ? " greedy" : " random"));
    playBattles(state, bench::sourceDir() / "content", sim);
}
BENCHMARK(ChapterBattles)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
