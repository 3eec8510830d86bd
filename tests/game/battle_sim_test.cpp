#include "game/battle_sim.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/not_floors_controller.h"
#include "game_fixture.h"
#include "platform/log.h"

namespace cg::test {
namespace {

using nlohmann::json;

// The sim's lines, with the summary's seconds left out.
std::vector<json> simLines(const SimOptions& options) {
    TempDir data;
    GameProcess process(fixtureOptions(data, options.seed));
    std::stringstream out;
    log::setConsoleLevel(log::Level::Error);  // the bots' gestures make the game warn a lot
    BattleSim(process, options).playAll(out);
    log::setConsoleLevel(log::Level::Warning);
    std::vector<json> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(json::parse(line));
    if (!lines.empty()) lines.back().erase("seconds");
    return lines;
}

SimOptions driveMap(SimPolicy policy, int runs) {
    SimOptions o;
    o.entry = {"Map_Drive", "BattleRoot_Drive", std::nullopt};
    o.runs = runs;
    o.seed = 11;
    o.policy = policy;
    // Without attack abilities in the fixtures, a piece moved onto an enemy leaves it standing
    // beside the grid, and such a battle never ends: keep those short.
    o.maxTurns = 30;
    return o;
}

TEST(BattleSimTest, PlaysEveryBattleToItsEndAndSumsThemUp) {
    for (SimPolicy policy : {SimPolicy::Random, SimPolicy::Greedy}) {
        std::vector<json> lines = simLines(driveMap(policy, 3));
        ASSERT_EQ(lines.size(), 4u);
        int ended = 0;
        for (int run = 0; run < 3; ++run) {
            const json& b = lines[static_cast<std::size_t>(run)];
            EXPECT_EQ(b["run"], run);
            EXPECT_EQ(b["seed"], 11 + run);
            bool over = b["result"] == "win" || b["result"] == "fail";
            EXPECT_TRUE(over || (b["result"] == "unfinished" && b["turns"] == 30)) << b.dump();
            EXPECT_GT(b["turns"].get<int>(), 0);
            EXPECT_GT(b["actions"].get<int>(), 0);
            ended += over;
        }
        const json& summary = lines.back();
        EXPECT_EQ(summary["runs"], 3);
        EXPECT_EQ(summary["wins"].get<int>() + summary["fails"].get<int>(), ended);
        EXPECT_EQ(summary["unfinished"], 3 - ended);
        EXPECT_EQ(summary["errors"], 0);
        EXPECT_GT(summary["avgTurns"].get<double>(), 0);
    }
}

TEST(BattleSimTest, TheSameArgumentsGiveTheSameLines) {
    for (SimPolicy policy : {SimPolicy::Random, SimPolicy::Greedy}) {
        SimOptions options = driveMap(policy, 3);
        EXPECT_EQ(simLines(options), simLines(options));
    }
}

TEST(BattleSimTest, ABattleDependsOnlyOnItsSeedNotOnTheBattlesBeforeIt) {
    for (SimPolicy policy : {SimPolicy::Random, SimPolicy::Greedy}) {
        SimOptions three = driveMap(policy, 3);
        SimOptions alone = driveMap(policy, 1);
        alone.seed = three.seed + 2;
        json last = simLines(three)[2];
        json single = simLines(alone)[0];
        last.erase("run");
        single.erase("run");
        EXPECT_EQ(last, single);
    }
}

// A battle once found to differ after a thousand others: its fixed steps (and so the trigger contacts
// of a dragged piece) fell on other frames once the process clock had moved on, and pieces queued
// by an earlier battle entered first. Two lead-in frames and a queued name stand for that history.
TEST(BattleSimTest, AShippedBattleAfterOthersEqualsTheSameBattlePlayedAlone) {
    SimOptions options;
    options.entry = {"RogueMap_Theme1_Chapter1_Stage2", "Stage_Rogue", std::nullopt};
    options.seed = 1041;
    options.policy = SimPolicy::Random;
    auto play = [&](bool afterOthers) {
        TempDir data;
        GameProcess process(shippedOptions(data, options.seed));
        if (afterOthers) {
            process.engine().tick();
            process.engine().tick();
            NotFloorsController::nextReadyNFEENames().push_back("Rock");
        }
        log::setConsoleLevel(log::Level::Error);
        json line = BattleSim(process, options).play(0).toJson();
        log::setConsoleLevel(log::Level::Warning);
        return line;
    };
    json alone = play(false);
    EXPECT_GT(alone["turns"].get<int>(), 0) << alone.dump();
    EXPECT_EQ(play(true), alone);
}

TEST(BattleSimTest, TheTurnLimitLeavesABattleUnfinished) {
    SimOptions options = driveMap(SimPolicy::Random, 1);
    options.maxTurns = 1;
    std::vector<json> lines = simLines(options);
    EXPECT_EQ(lines[0]["result"], "unfinished");
    EXPECT_EQ(lines[0]["turns"], 1);
    EXPECT_EQ(lines.back()["unfinished"], 1);
}

TEST(BattleSimTest, AFailingBattleCountsAsAnErrorAndTheRunGoesOn) {
    SimOptions options = driveMap(SimPolicy::Random, 2);
    options.entry.map = "Nowhere";
    std::vector<json> lines = simLines(options);
    ASSERT_EQ(lines.size(), 3u);
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(lines[static_cast<std::size_t>(run)]["result"], "error");
        EXPECT_EQ(lines[static_cast<std::size_t>(run)]["error"], "no map template named Nowhere");
    }
    EXPECT_EQ(lines.back()["errors"], 2);
    EXPECT_EQ(lines.back()["runs"], 2);
}

}  // namespace
}  // namespace cg::test
