// What the driver's answers promise a script, on the shipped content: an acting command's answer
// shows every consequence of the command; the errors the game logged come with the next answer;
// the interface can be read element by element.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "battle/piece_catalogue.h"
#include "core/lists/list_kinds.h"
#include "core/resource_loader.h"
#include "game/drive_session.h"
#include "game_fixture.h"
#include "platform/error.h"

namespace cg::test {
namespace {

using nlohmann::json;

class DriveAnswersTest : public ::testing::Test {
  protected:
    ~DriveAnswersTest() override { PieceCatalogue::reset(); }

    // A session over the shipped content.
    void open() {
        PieceCatalogue::reset();
        process = std::make_unique<GameProcess>(shippedOptions(data, 5));
        session = std::make_unique<DriveSession>(*process);
    }
    json send(const std::string& line) { return json::parse(session->handleLine(line)); }
    json state() { return send(R"({"cmd":"state"})")["state"]; }

    TempDir data;
    std::unique_ptr<GameProcess> process;
    std::unique_ptr<DriveSession> session;
};

// Nothing the game still has on its way (a piece in flight, a display item flying to its counter)
// may change the battle after the answer: 600 more frames change only the clock.
TEST_F(DriveAnswersTest, AfterEveryActingCommandFurtherFramesChangeNothingButTheClock) {
    open();
    std::vector<std::string> script{kFirstMapBattle};
    for (int turn = 0; turn < 6; ++turn) {
        for (int x = 0; x < 6; x += 2) script.push_back(R"({"cmd":"put","x":)" + std::to_string(x) + R"(,"y":1})");
        script.push_back(R"({"cmd":"move","from":[1,1],"to":[1,2]})");
        script.push_back(R"({"cmd":"next_turn"})");
    }
    for (const std::string& line : script) {
        json answer = send(line);
        EXPECT_EQ(answer["errors"], json::array()) << line;
        if (answer["ok"] != true) continue;  // a refusal acts on nothing
        EXPECT_EQ(answer["settled"], true) << line;
        json before = state();
        send(R"({"cmd":"frames","n":600})");
        json after = state();
        for (json* s : {&before, &after}) {
            s->erase("frame");
            s->erase("time");
        }
        ASSERT_EQ(before, after) << "after " << line;
    }
    EXPECT_GE(state()["turn"], 3);
}

// An error in the battle's start ends that step; the battle still takes the player's input, and the
// script reads the error in the answer.
TEST_F(DriveAnswersTest, AnErrorInTheBattlesStartReachesTheAnswerAndLeavesTheBattleOpen) {
    // Content cannot hold reversed create counts (the loader refuses them); the loaded start deck
    // changed here stands for any error a battle's start may meet.
    open();
    auto deck = ResourceLoader::getDataAsset<PersistentTemplateProbabilityList>("StartDeck_Rogue_Theme1");
    ASSERT_TRUE(deck);
    deck->setMinCreateCount(3);
    deck->setMaxCreateCount(1);

    json answer = send(kFirstMapBattle);
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["settled"], true) << answer.dump();
    ASSERT_EQ(answer["errors"].size(), 1u) << answer.dump();
    EXPECT_NE(answer["errors"][0].get<std::string>().find("磁盘已满"), std::string::npos);
    json now = state();
    EXPECT_EQ(now["playerControl"], true);
    EXPECT_EQ(now["resistors"], json::array());
    EXPECT_EQ(send(R"({"cmd":"state"})")["errors"], json::array()) << "each error is told once";
    EXPECT_EQ(send(R"({"cmd":"next_turn"})")["settled"], true);
    EXPECT_EQ(state()["turn"], 1);
}

const json* elementNamed(const json& elements, const std::string& name) {
    for (const json& e : elements)
        if (e["name"] == name) return &e;
    return nullptr;
}

// The interface a player sees, element by element; the board's pieces with their world positions.
TEST_F(DriveAnswersTest, TheInterfaceListsTheActiveElementsWithTheirKindTextAndReach) {
    open();
    send(kFirstMapBattle);
    json elements = send(R"({"cmd":"ui"})")["elements"];
    ASSERT_TRUE(elements.is_array());
    const json* next = elementNamed(elements, "NextTurn");
    ASSERT_NE(next, nullptr) << elements.dump();
    EXPECT_EQ((*next)["kind"], "button");
    EXPECT_EQ((*next)["interactable"], true);
    EXPECT_TRUE((*next)["text"].is_string() && !(*next)["text"].get<std::string>().empty());
    EXPECT_NE((*next)["path"].get<std::string>().find("/MainSceneUI/Footer/NextTurn"), std::string::npos);
    EXPECT_EQ((*next)["world"].size(), 2u);
    const json* header = elementNamed(elements, "Header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ((*header)["kind"], "panel");
    EXPECT_FALSE(header->contains("text"));
    EXPECT_EQ(elementNamed(elements, "StopPanel"), nullptr) << "hidden windows are left out";
    int moveEnergy = state()["moveEnergy"];
    bool energyShown = false;
    for (const json& e : elements) {
        EXPECT_EQ(e["path"].get<std::string>().find("SelfCanvas"), std::string::npos) << "no piece labels";
        EXPECT_TRUE(e["kind"] == "button" || e["kind"] == "text" || e["kind"] == "image" || e["kind"] == "panel");
        if (e["kind"] == "text" && e["path"].get<std::string>().ends_with("MoveEnergy/Value"))
            energyShown = e["text"] == std::to_string(moveEnergy);
        if (e["kind"] != "button") {
            EXPECT_EQ(e["interactable"], false) << e.dump();
        }
    }
    EXPECT_TRUE(energyShown) << elements.dump();

    send(R"({"cmd":"key","key":"Escape"})");
    elements = send(R"({"cmd":"ui"})")["elements"];
    const json* resume = elementNamed(elements, "Continue");
    ASSERT_NE(resume, nullptr) << "the pause panel is open";
    EXPECT_EQ((*resume)["interactable"], true);

    const json board = state();
    for (const json& piece : board["grid"]) {
        if (piece["y"] == board["rows"]) continue;  // the waiting row has no floor
        EXPECT_EQ(piece["world"], json::array({piece["x"].get<float>(), piece["y"].get<float>()})) << piece.dump();
    }
    EXPECT_EQ(board["strays"], json::array());
}

}  // namespace
}  // namespace cg::test
