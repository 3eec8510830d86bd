// Turn changes of the shipped chapter's third map (the wolf king's den), every piece with its
// authored abilities: the whole turn change, and the costliest single frame of it (the frame
// budget is 1 ms of logic). Animations take no time; the battle starts again when it ends.
// Content: content/ (CARDGAME_SOURCE_DIR, else the working directory, is the source root).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "battle/scene_controller.h"
#include "bench_paths.h"
#include "core/enums/battle_phases.h"
#include "game/battle_driver.h"
#include "game/game_process.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {
using namespace cg;

constexpr const char* kMap = "RogueMap_Theme1_Chapter1_Stage3";

GameOptions chapterOptions(const std::filesystem::path& data) {
    GameOptions options;
    options.contentDirectories = {bench::sourceDir() / "content"};
    options.dataDirectory = data;
    options.seed = 1;
    options.fast = true;
    return options;
}

void TurnChangeOfTheChaptersThirdMap(benchmark::State& state) {
    log::setConsoleLevel(log::Level::Error);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "cardgame-bench-chapter";
    {
        std::optional<GameProcess> process;
        try {
            process.emplace(chapterOptions(data));
        } catch (const ContentError& e) {
            state.SkipWithError(e.what());
            return;
        }
        Engine& engine = process->engine();
        BattleDriver driver(engine);
        const BattleEntry entry{kMap, "Stage_Rogue", std::nullopt};
        driver.enter(entry, true);
        std::int64_t frames = 0;
        double slowestFrame = 0;
        int restarts = 0;
        for (auto _ : state) {
            if (driver.battle().battlePhase != BattlePhases::Continue) {
                state.PauseTiming();
                driver.enter(entry, true);
                ++restarts;
                state.ResumeTiming();
            }
            driver.battle().letNextTurn();
            // The frames of the turn change, one by one, so the slowest can be told.
            for (int n = 0; n < BattleDriver::kSettleFrames && !engine.isIdle(); ++n) {
                auto begin = std::chrono::steady_clock::now();
                engine.tick();
                slowestFrame = std::max(slowestFrame, std::chrono::duration<double, std::micro>(
                                                          std::chrono::steady_clock::now() - begin)
                                                          .count());
                ++frames;
            }
        }
        state.counters["frames/turn"] =
            benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
        state.counters["slowest_frame_us"] = slowestFrame;
        state.counters["restarts"] = restarts;
        state.counters["pieces"] = driver.battle().NotFloorCount();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(TurnChangeOfTheChaptersThirdMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
