// The put and move rules over a whole 6 x 8 battlefield: for every floor, may the card in hand
// slot 0 be put there, and may a piece standing on the grid move there, each with three
// calculators registered on its cost key. The hand and the drag input ask these for every floor
// whenever a card or a piece is picked up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "battle/events/calculate_move_energy_cost_data.h"
#include "battle/events/calculate_put_energy_cost_data.h"
#include "battle/floor.h"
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

// Adds two pieces to the shared board content and returns the directory for the battle to load.
// Knight and Slime differ in camp as well as in recoverPower, so the rules meet pieces of both
// sides.
fs::path writeContent() {
    fs::path dir = bench::writeBoardContent("cardgame_bench_rules");
    bench::writeFile(
        dir / "Prefabs/Entities/GridObject/NotFloors/Knight.json",
        R"({"components": [{"class": "NotFloor", "prefabName": "Knight", "camp": "Player", "recoverPower": 3}]})");
    bench::writeFile(
        dir / "Prefabs/Entities/GridObject/NotFloors/Slime.json",
        R"({"components": [{"class": "NotFloor", "prefabName": "Slime", "camp": "Enemy", "recoverPower": 2}]})");
    return dir;
}

// The position both benchmarks ask about: a partly filled grid, a card in hand, a piece on the
// grid and the registered calculators. All of it is prepared in the constructor, so the timed
// loops contain just the rule checks.
class Battlefield {
  public:
    Battlefield()
        : battle({.content = {writeContent()},
                  .stage = "Stage",
                  .start = false,
                  .registerClasses = bench::registerUpToBattle}),
          engine(battle.engine) {
        SceneController& sc = *SceneController::SC();
        // A third of the floors hold pieces of both camps.
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x)
                if ((x + y) % 3 == 0) sc.generateGridObjectToGrid(x, y, (x + y) % 2 ? "Slime" : "Knight");
        // The fill above puts a Knight where x + y is 0, 6 or 12 and a Slime where it is 3 or 9.
        // Cell (0, 0) has the sum 0, so the mover is a Knight.
        mover = sc.getNotFloor(0, 0);
        // A separate Knight that is placed in the scene and not on the grid.
        GameObject& c = ResourceLoader::getPrefabNoWarning("Knight")->instantiate(engine.activeScene());
        card = c.getBehaviour<NotFloor>();
        // Puts the piece in hand slot 0, which makes it a card for the put check.
        card->setLocation(std::make_unique<NotFloorInCardsPanel>(0));
        // Only the addresses are used, as six distinct identities: 0 to 2 for the put calculators
        // and 3 to 5 for the move calculators. The array is static so that the addresses stay
        // valid after the constructor returns.
        static const char ids[6] = {};
        for (int i = 0; i < 3; ++i) {
            // i - 1 gives the three calculators the values -1, 0 and 1. Together they raise a put
            // cost by 3.
            sc.addCalculater(EventEnums::CalculatePutEnergyCost, i - 1,
                             Calculater(nullptr, &ids[i], [](EventData& d) {
                                 // The cast is unchecked and relies on this key being announced
                                 // with put cost data; the same holds for the move calculator
                                 // below.
                                 static_cast<CalculatePutEnergyCostData&>(d).Cost += 1;
                             }));
            sc.addCalculater(EventEnums::CalculateMoveEnergyCost, i - 1,
                             Calculater(nullptr, &ids[3 + i], [](EventData& d) {
                                 auto& data = static_cast<CalculateMoveEnergyCostData&>(d);
                                 // Lowers the cost but stops at 1: a cost of 5 becomes 2 after
                                 // three calculators, a cost of 2 becomes 1 and stays there, and a
                                 // cost of 0 is left alone.
                                 if (data.Cost > 1) data.Cost -= 1;
                             }));
        }
        engine.tick();
    }

    // Must be declared before engine, which is a reference into it and is initialised from it.
    bench::BenchBattle battle;
    Engine& engine;
    NotFloor* card = nullptr;
    NotFloor* mover = nullptr;
};

void BM_PutCheckEveryFloor(benchmark::State& state) {
    Battlefield field;
    SceneController& sc = *SceneController::SC();
    for (auto _ : state)
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                PutCardSuccessInfo answer = sc.isCardCanPutOnDestFloor(*field.card, *sc.getFloor(x, y));
                benchmark::DoNotOptimize(answer.PutEnergyCost);
            }
    // Counts floors, not passes, so the reported rate is single checks per second: 48 for each
    // iteration.
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_PutCheckEveryFloor);

// The loop asks but does not move the piece, so each pass sees the same board. The floors include
// (0, 0), where the mover itself stands.
void BM_MoveCheckEveryFloor(benchmark::State& state) {
    Battlefield field;
    SceneController& sc = *SceneController::SC();
    for (auto _ : state)
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                MoveSuccessInfo answer = sc.isNotFloorCanMoveOnFloor(*field.mover, *sc.getFloor(x, y));
                benchmark::DoNotOptimize(answer.MoveEnergyCost);
                // The verdict is evaluated inside the timed loop, so its cost counts as part of a
                // check.
                benchmark::DoNotOptimize(answer.IsSuccess());
            }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_MoveCheckEveryFloor);

}  // namespace

BENCHMARK_MAIN();
