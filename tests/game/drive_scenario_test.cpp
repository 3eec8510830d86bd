// Scenario tests: fixture battles played through the driver's protocol, as a script would.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/battle_durations.h"
#include "game/drive_session.h"
#include "game_fixture.h"
#include "platform/log.h"

namespace cg::test {
namespace {

using nlohmann::json;

// The request leaves out "start", and the first turn then begins at once (turn 0); the same
// request with "start":false stays at turn -1.
const char* const kEnter = R"({"cmd":"battle","map":"Map_Drive","stage":"BattleRoot_Drive"})";

// Gives each test its own data directory, game process and driver session, so no battle or saved
// file carries over from one test to the next. Tests speak to the game through request lines and
// judge it by the JSON answers, mostly by comparing state snapshots taken before and after a
// request.
class DriveScenarioTest : public ::testing::Test {
  protected:
    explicit DriveScenarioTest(std::uint64_t seed = 1)
        : process(fixtureOptions(data, seed)), session(process) {}

    // Holds for refusals as well as successes: an answer has "ok" and a "hints" list either way. A
    // missing "hints" reads as null here and fails the check instead of stopping the test.
    json send(const std::string& line) {
        json answer = json::parse(session.handleLine(line));
        EXPECT_TRUE(answer.contains("ok")) << line;
        EXPECT_TRUE(answer["hints"].is_array()) << line;
        return answer;
    }
    // Here ok means that the request was carried out, not that the game's rules allowed the
    // action. A put on a forbidden floor still passes and explains itself in "hints". The check
    // does not end the test, so the answer comes back even when it fails.
    json ok(const std::string& line) {
        json answer = send(line);
        EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
        return answer;
    }
    // Returns the inner state object and drops the hints of its own answer. A test that wants the
    // hints of a gesture must read them from the answer to that gesture, since a hint is reported
    // once.
    json state() { return ok(R"({"cmd":"state"})")["state"]; }

    // The order of these three members matters. The process is built from the directory and the
    // session from the process, and destruction runs in reverse, so the session goes first and the
    // directory last.
    TempDir data;
    GameProcess process;
    DriveSession session;
};

// A script that puts the card of every column into the top row and ends the turn, until the end.
std::vector<std::string> playScript() {
    // The script has 61 lines: one to enter, then 12 rounds of three puts, one next_turn and one
    // state.
    std::vector<std::string> lines{kEnter};
    for (int turn = 0; turn < 12; ++turn) {
        // Columns 0 to 2 and row 2 are the top row of the 3 by 3 fixture board. A turn has 2 put
        // energy and spending the last of it ends the turn, so a later put of a round can already
        // fall into the next turn.
        for (int x = 0; x < 3; ++x)
            lines.push_back(R"({"cmd":"put","x":)" + std::to_string(x) + R"(,"y":2})");
        lines.push_back(R"({"cmd":"next_turn"})");
        lines.push_back(R"({"cmd":"state"})");
    }
    return lines;
}

// Builds a fresh directory, process and session on each call, so two calls differ only in their
// script and seed. Answers keep the order of the script, one for each line, so answer i belongs to
// line i.
std::vector<std::string> answersOf(const std::vector<std::string>& script, std::uint64_t seed) {
    TempDir data;
    GameProcess process(fixtureOptions(data, seed));
    DriveSession session(process);
    std::vector<std::string> answers;
    for (const std::string& line : script) answers.push_back(session.handleLine(line));
    return answers;
}

TEST_F(DriveScenarioTest, EntersAndStartsTheBattle) {
    json entered = ok(kEnter);
    EXPECT_EQ(entered["settled"], true);
    json s = state();
    EXPECT_EQ(s["scene"], "Main");
    EXPECT_EQ(s["turn"], 0);
    EXPECT_EQ(s["phase"], "Continue");
    EXPECT_EQ(s["putEnergy"], 2);
    EXPECT_EQ(s["maxPutEnergy"], 2);
    EXPECT_EQ(s["moveEnergy"], 3);
    EXPECT_EQ(s["health"], 3);
    EXPECT_EQ(s["shield"], 0);
    EXPECT_EQ(s["wave"], 0);
    EXPECT_EQ(s["waves"], 1);
    EXPECT_EQ(s["copper"], 0);
    EXPECT_EQ(s["columns"], 3);
    EXPECT_EQ(s["rows"], 3);
    EXPECT_EQ(s["playerControl"], true);
    ASSERT_EQ(s["hand"].size(), 3u);  // one slot per column, each dealt a card
    for (const json& card : s["hand"]) {
        ASSERT_TRUE(card.is_object());
        EXPECT_FALSE(card.contains("x"));
        for (const char* key : {"name", "camp", "power", "recoverPower", "level", "useTimes", "tags",
                                "abilities", "sleep", "freeze"})
            EXPECT_TRUE(card.contains(key)) << key;
    }
    // The deck holds six cards: with three in the hand, three are left to draw and none is
    // discarded yet.
    EXPECT_EQ(s["willDraw"].size() + s["hand"].size(), 6u);
    EXPECT_TRUE(s["discarded"].empty());

    EXPECT_EQ(ok(R"({"cmd":"key","key":"Escape"})")["settled"], true);  // the pause panel; no battle change
    EXPECT_EQ(state()["grid"], s["grid"]);

    // Entered without starting: the battle waits before its first turn.
    ok(R"({"cmd":"battle","map":"Map_Drive","stage":"BattleRoot_Drive","start":false})");
    EXPECT_EQ(state()["turn"], -1);
}

TEST_F(DriveScenarioTest, APutByFloorClickPaysAndTheTurnEndsWhenEnergyRunsOut) {
    ok(kEnter);
    // The name is read before the put, because slot 0 becomes null once its card is on the board.
    std::string first = state()["hand"][0]["name"];
    ok(R"({"cmd":"put","x":0,"y":1})");
    json s = state();
    ASSERT_EQ(s["grid"].size(), 1u);
    EXPECT_EQ(s["grid"][0]["name"], first);
    EXPECT_EQ(s["grid"][0]["x"], 0);
    EXPECT_EQ(s["grid"][0]["y"], 1);
    EXPECT_TRUE(s["hand"][0].is_null());
    EXPECT_EQ(s["putEnergy"], 1);
    EXPECT_EQ(s["turn"], 0);

    ok(R"({"cmd":"put","x":1,"y":1})");  // the last put energy ends the turn
    s = state();
    EXPECT_EQ(s["turn"], 1);
    EXPECT_EQ(s["putEnergy"], 2);
    EXPECT_FALSE(s["hand"][0].is_null());  // refilled at the turn change
}

TEST_F(DriveScenarioTest, GesturesReachPiecesAndCardsThroughThePointer) {
    // Capturing starts before the battle, so the log line of the click put below is among the
    // captured ones.
    log::LogCapture logs;
    ok(kEnter);
    std::string first = state()["hand"][0]["name"];
    ok(R"({"cmd":"put","x":0,"y":1})");
    ok(R"({"cmd":"move","from":[0,1],"to":[1,1]})");
    json s = state();
    ASSERT_EQ(s["grid"].size(), 1u);
    EXPECT_EQ(s["grid"][0]["name"], first);
    EXPECT_EQ(s["grid"][0]["x"], 1);
    EXPECT_EQ(s["moveEnergy"], 2);  // one column

    struct Case {
        const char* line;
        std::vector<std::string> hints;
    };
    // The cases run one after another in the same battle, and each must leave the grid, hand and
    // energies as they were in the snapshot above. A case that changed something would therefore
    // also fail those after it.
    for (const Case& c : {
             // Drag-putting is not allowed on this stage.
             Case{R"({"cmd":"put_drag","slot":1,"x":1,"y":0})", {"通常不能拖动放置,请直接点击场上格子放置"}},
             // Dropped on its own floor: the piece snaps back, nothing is paid.
             Case{R"({"cmd":"move","from":[1,1],"to":[1,1]})", {}},
             // Raw events: dragged half-way, then onto the floor that takes nothing.
             Case{
                 R"({"cmd":"pointer","events":[{"type":"press","x":1,"y":1},{"type":"move","x":1.5,"y":1.2},)"
                 R"({"type":"move","x":2.4,"y":1.4},{"type":"release","x":2.4,"y":1.4}]})",
                 {"不能移动到此地板上"}},
             // A click on the piece announces the click and changes nothing else.
             Case{R"({"cmd":"click","x":1,"y":1})", {}},
         }) {
        json answer = ok(c.line);
        // The whole list is compared, so an unexpected extra hint fails too; an empty vector
        // becomes an empty JSON array.
        EXPECT_EQ(answer["hints"], json(c.hints)) << c.line;
        json now = state();
        EXPECT_EQ(now["grid"], s["grid"]) << c.line;
        EXPECT_EQ(now["hand"], s["hand"]) << c.line;
        EXPECT_EQ(now["moveEnergy"], 2) << c.line;
        EXPECT_EQ(now["putEnergy"], 1) << c.line;
    }
    EXPECT_TRUE(logs.contains(log::Level::Info, "玩家点击放置"));

    // Up to here the grid holds only the player's one piece; the turn change is what brings an
    // enemy to try the move on.
    ok(R"({"cmd":"next_turn"})");
    json enemy;
    json turned = state();
    for (const json& piece : turned["grid"])
        if (piece["camp"] == "Enemy") enemy = piece;
    // The variable stays null if no piece has the Enemy camp; stopping here keeps the request
    // below from being built out of null coordinates.
    ASSERT_FALSE(enemy.is_null());
    json refused =
        ok(R"({"cmd":"move","from":[)" + enemy["x"].dump() + "," + enemy["y"].dump() + R"(],"to":[0,0]})");
    EXPECT_EQ(refused["hints"], json::array({"你还不能移动敌人"}));
}

TEST_F(DriveScenarioTest, GivingUpTheTurnPaysTheRestInCopper) {
    ok(kEnter);
    ok(R"({"cmd":"give_up_turn"})");
    json s = state();
    EXPECT_EQ(s["turn"], 1);
    EXPECT_EQ(s["copper"], 10);  // 2 put energy at 5 copper each
}

TEST_F(DriveScenarioTest, RefusalsChangeNothingAndTheSessionGoesOn) {
    // Uses send and not ok, since this answer must have "ok" false: a well-formed put needs a
    // battle to act on.
    EXPECT_EQ(send(R"({"cmd":"put","x":0,"y":0})")["error"], "no battle: enter one with the battle command");
    ok(kEnter);
    json before = state();
    struct Case {
        const char* line;
        const char* error;
    };
    // These requests fail before any gesture is made, so they answer "ok" false with an error and
    // no hints. Slots show two stages of checking: -1 fails the general number range, while 3
    // passes it and fails against the three slots of this hand.
    for (const Case& c : {
             Case{"{\"cmd\":\"put\",", "malformed JSON"},
             Case{R"({"cmd":"put","x":5,"y":0})", "no floor at (5, 0)"},
             Case{R"({"cmd":"put","x":0})", "\"y\" must be an integer"},
             Case{R"({"cmd":"put_drag","slot":3,"x":0,"y":0})", "no hand slot 3 (slots 0 to 2)"},
             Case{R"({"cmd":"put_drag","slot":-1,"x":0,"y":0})", "\"slot\" must be between 0 and 1000000"},
             Case{R"({"cmd":"move","from":[0,0],"to":[1,0]})", "no piece at (0, 0)"},
             Case{R"({"cmd":"move","from":[0],"to":[1,0]})",
                  "\"from\" must be a cell [x, y] of two integers"},
             Case{R"({"cmd":"move","from":[0,0]})", "\"to\" is missing"},
             Case{R"({"cmd":"click","x":1,"y":1})", "no piece at (1, 1)"},
             Case{R"({"cmd":"pointer","events":[{"type":"press","x":0,"y":0},{"type":"tap","x":0,"y":0}]})",
                  "events[1].type must be press, move or release"},
             Case{R"({"cmd":"pointer","events":[{"type":"press","x":"0","y":0}]})",
                  "events[0].x must be a number"},
             Case{R"({"cmd":"button","name":"Nope"})", "no interface element named Nope"},
             Case{R"({"cmd":"button","name":"Floors"})",
                  "the interface element Floors does not take the pointer (no collider, or covered)"},
             Case{R"({"cmd":"key","key":"Tab"})", "unknown key: Tab (known: Escape)"},
             Case{R"({"cmd":"battle","map":"Nope","stage":"BattleRoot_Drive"})",
                  "no map template named Nope"},
             Case{R"({"cmd":"battle","map":"Map_Drive","stage":"BattleRoot_Drive","start":1})",
                  "\"start\" must be true or false"},
             Case{R"({"cmd":"jump"})", "unknown command: jump"},
         }) {
        json answer = send(c.line);
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_EQ(answer["error"], c.error) << c.line;
        EXPECT_TRUE(answer["hints"].empty()) << c.line;
    }
    // Compares the entire state once after all refusals, so a change in any reported field, by any
    // of the requests above, shows up.
    EXPECT_EQ(state(), before);

    // Refused by the game's rules: the put is tried, the hint tells why, nothing is paid.
    json answer = ok(R"({"cmd":"put","x":2,"y":1})");
    EXPECT_EQ(answer["hints"], json::array({"不能放置在此地板上"}));
    json after = state();
    EXPECT_EQ(after["putEnergy"], 2);
    EXPECT_EQ(after["hand"], before["hand"]);
    EXPECT_TRUE(after["grid"].empty());
    EXPECT_TRUE(ok(R"({"cmd":"state"})")["hints"].empty());  // a hint is reported once
}

TEST_F(DriveScenarioTest, AScriptPlaysTheBattleToItsEnd) {
    // Stays null until the first state answer arrives; the phase is looked at only after that.
    json last;
    for (const std::string& line : playScript()) {
        json answer = ok(line);
        if (answer.contains("state")) last = answer["state"];
        // Stops at the first state whose phase is no longer Continue, so the rest of the script is
        // not sent to a finished battle. If the 12 rounds run out first, the phase check below
        // fails.
        if (!last.is_null() && last["phase"] != "Continue") break;
    }
    ASSERT_FALSE(last.is_null());
    EXPECT_NE(last["phase"], "Continue") << last.dump();
    EXPECT_EQ(last["bossAppeared"], true);
}

TEST(DriveScenarioReplayTest, TheSameScriptAndSeedGiveTheSameAnswers) {
    std::vector<std::string> script = playScript();
    // Index 3 lies after the enter request and the puts for columns 0 and 1, so the junk arrives
    // in the middle of a turn. Its answer is therefore first[3], and the replay covers carrying on
    // after a refusal.
    script.insert(script.begin() + 3, "junk");
    std::vector<std::string> first = answersOf(script, 5);
    // Compares the raw answer lines, so every reported value must repeat, including those that
    // depend on the seed.
    EXPECT_EQ(first, answersOf(script, 5));
    EXPECT_EQ(json::parse(first[3])["error"], "malformed JSON");
}

TEST(DriveFastModeTest, FastModeZeroesTheAnimationDurationsWhileTheGameRuns) {
    // The durations are static values shared by the whole test program. This one is remembered
    // before the process starts, to check that it comes back when the process is destroyed at the
    // end of the inner block.
    float fill = BattleDurations::fillTime;
    {
        TempDir data;
        GameProcess process(fixtureOptions(data));
        EXPECT_EQ(BattleDurations::fillTime, 0);
        EXPECT_EQ(BattleDurations::attackTime, 0);
        EXPECT_EQ(BattleDurations::putCardTime, 0);
    }
    EXPECT_EQ(BattleDurations::fillTime, fill);
}

}  // namespace
}  // namespace cg::test
