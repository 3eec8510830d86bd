// The shortcuts of the battle's hot paths give what the full checks give: cost calculators
// passed over because they answer for another piece, cost records not made when no calculator
// may answer, and the simulator's listing that does not ask about moves refused anyway. Bots play
// the shipped maps (the squire's free swap, the den's move cost, the swamp's put cost, the
// archer's put rule) once with the shortcuts and once asking everything; every listing of the
// actions and every battle's line must be the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "battle/piece_catalogue.h"
#include "battle/rules/calculaters.h"
#include "battle/scene_controller.h"
#include "game/battle_driver.h"
#include "game/battle_sim.h"
#include "game/game_process.h"
#include "game/sim_actions.h"
#include "game_fixture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

struct Played {
    std::vector<std::string> listings;  // each listing of the actions, as requests with scores
    std::string lines;                  // the simulator's lines for the same seeds
};

std::string describe(const std::vector<SimAction>& actions) {
    std::string out;
    for (const SimAction& a : actions) out += a.request().dump() + "=" + std::to_string(a.score) + " ";
    return out;
}

// Plays `steps` random actions of each seed's battle of the map, listing the actions at every
// step, then the greedy simulator's first battle for a few turns; with `full`, nothing is
// passed over.
Played play(GameProcess& process, const std::string& map, bool full, int seeds, int steps) {
    Calculater::askEveryone = full;
    Played played;
    log::setConsoleLevel(log::Level::Error);
    for (int seed = 1; seed <= seeds; ++seed) {
        PieceCatalogue::reset();
        Random::setSeedOverride(static_cast<std::uint64_t>(seed));
        BattleDriver driver(process.engine());
        driver.enter({map, "Stage_Rogue", std::nullopt}, true);
        Random random(static_cast<std::uint64_t>(seed));
        for (int step = 0; step < steps; ++step) {
            SceneController& sc = driver.battle();
            if (sc.battlePhase != BattlePhases::Continue) break;
            std::vector<SimAction> actions = legalActions(sc, full);
            played.listings.push_back(describe(actions));
            perform(driver, actions[static_cast<std::size_t>(random.range(static_cast<int>(actions.size())))]);
            if (!driver.settled()) break;
        }
    }
    SimOptions options;
    options.entry = {map, "Stage_Rogue", std::nullopt};
    options.runs = 1;
    options.seed = 1;
    options.policy = SimPolicy::Greedy;
    options.maxTurns = 4;
    std::stringstream out;
    BattleSim(process, options).playRange(0, 1, out);
    played.lines = out.str();
    log::setConsoleLevel(log::Level::Warning);
    Calculater::askEveryone = false;
    PieceCatalogue::reset();
    return played;
}

TEST(SimShortcutsTest, TheShortcutsListTheSameActionsAndPlayTheSameBattles) {
    for (const char* map : {"RogueMap_Theme1_Chapter1_Stage1", "RogueMap_Theme1_Chapter1_Stage3"}) {
        SCOPED_TRACE(map);
        TempDir data;
        GameProcess process(shippedOptions(data));  // a battle depends only on its seed
        const Played fast = play(process, map, false, 1, 10);
        const Played full = play(process, map, true, 1, 10);
        ASSERT_GT(fast.listings.size(), 5u);
        ASSERT_EQ(fast.listings.size(), full.listings.size());
        for (std::size_t i = 0; i < fast.listings.size(); ++i) ASSERT_EQ(fast.listings[i], full.listings[i]) << i;
        EXPECT_EQ(fast.lines, full.lines);
    }
}

}  // namespace
}  // namespace cg::test
