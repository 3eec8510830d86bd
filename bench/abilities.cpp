// The ability engine's own costs: a halo choosing its targets again (as it does on every piece
// that enters, dies or moves) over a 6 x 8 battlefield, and an integer formula of a value
// strategy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "abilities/ability/add_abilities_buff.h"
#include "abilities/values/change_int_value_strategy.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "bench_battle.h"
#include "board_content.h"
#include "core/resource_loader.h"
#include "platform/engine.h"

namespace {
using namespace cg;
namespace fs = std::filesystem;

using bench::kColumns;
using bench::kRows;

fs::path writeContent() {
    fs::path dir = bench::writeBoardContent("cardgame_bench_abilities");
    bench::writeFile(
        dir / "Prefabs/Entities/GridObject/NotFloors/Knight.json",
        R"({"components": [{"class": "NotFloor", "prefabName": "Knight", "camp": "Player", "recoverPower": 3}]})");
    bench::writeFile(dir / "Prefabs/EntityAttachmentPrefabs/Mark.json",
                     R"({"components": [{"class": "AddAbilitiesBuff", "prefabName": "Mark"}]})");
    bench::writeFile(dir / "Prefabs/EntityAttachmentPrefabs/Aura.json",
                     R"({"components": [{"class": "AddAbilitiesBuff", "prefabName": "Aura",
              "addAbilityGoalGetters": [{"asset": "Around1"}], "abilitiesNeedToAdd": [{"prefab": "Mark"}]}]})");
    bench::writeFile(dir / "Data/Around1.json", R"({"class": "GetAroundGoalGetter", "radius": 1})");
    return dir;
}

// A full board of knights; every third one carries a halo over the pieces around it.
class Battlefield {
  public:
    Battlefield()
        : battle({.content = {writeContent()},
                  .stage = "Stage",
                  .start = false,
                  .registerClasses = bench::registerUpToAbilities}),
          engine(battle.engine) {
        SceneController& sc = *SceneController::SC();
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                auto& piece = static_cast<NotFloor&>(sc.generateGridObjectToGrid(x, y, "Knight"));
                if ((x + y) % 3 == 0)
                    buffs.push_back(static_cast<AddAbilitiesBuff*>(piece.addAbility("Aura")));
            }
        engine.tick();
        engine.tick();
    }

    bench::BenchBattle battle;
    Engine& engine;
    std::vector<AddAbilitiesBuff*> buffs;
};

// Every halo chooses again and finds the same targets (the usual case of a move elsewhere).
void BM_HaloReevaluateSteady(benchmark::State& state) {
    Battlefield field;
    for (auto _ : state)
        for (AddAbilitiesBuff* buff : field.buffs) buff->reevaluate(nullptr);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(field.buffs.size()));
    state.counters["halos"] = static_cast<double>(field.buffs.size());
}
BENCHMARK(BM_HaloReevaluateSteady);

void BM_ChangeIntValue(benchmark::State& state) {
    ChangeIntValueStrategy strategy;
    strategy.calculateString = "({0}*2+1)/3";
    int v = 0;
    for (auto _ : state) benchmark::DoNotOptimize(strategy.calculate(++v & 1023));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChangeIntValue);

}  // namespace

BENCHMARK_MAIN();
