// The chapter's combat pieces at work on the test map: deaths that punish the killer or feed the
// wolf king, the hunter eating the food beside it, and the field cannon firing a food.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/not_floor.h"
#include "battle/piece_catalogue.h"
#include "battle/scene_controller.h"
#include "game/drive_session.h"
#include "game/game_process.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

using nlohmann::json;

GameOptions shippedOptions(const TempDir& data) {
    const char* root = std::getenv("CARDGAME_SOURCE_DIR");
    GameOptions options;
    options.contentDirectories = {std::filesystem::path(root ? root : ".") / "content"};
    options.dataDirectory = data.path();
    options.seed = 7;
    options.fast = true;
    return options;
}

class ShippedCombatContentTest : public ::testing::Test {
  protected:
    ShippedCombatContentTest() : process(shippedOptions(data)), session(process) {
        PieceCatalogue::reset();
        EXPECT_EQ(send(R"({"cmd":"battle","map":"RogueMap_Test","stage":"Stage_Rogue"})")["ok"], true);
    }
    ~ShippedCombatContentTest() override { PieceCatalogue::reset(); }

    json send(const std::string& line) { return json::parse(session.handleLine(line)); }
    void idle() { ASSERT_EQ(send(R"({"cmd":"idle"})")["idle"], true); }
    SceneController& sc() { return *SceneController::SC(); }

    // A new piece of the template on the cell, in place of whatever stood there.
    NotFloor& place(const std::string& prefab, int x, int y) {
        if (NotFloor* old = sc().getNotFloor(x, y)) old->destroyGameObject();
        send(R"({"cmd":"frames","n":1})");
        auto& piece = static_cast<NotFloor&>(sc().generateGridObjectToGrid(Vec2i{x, y}, prefab));
        idle();
        return piece;
    }
    void kill(NotFloor& victim, NotFloor& killer) {
        victim.startTask(victim.addPower(Weak<Entity>(&killer), -victim.Power(), true), "kill");
        idle();
    }

    TempDir data;
    GameProcess process;
    DriveSession session;
};

TEST_F(ShippedCombatContentTest, ASpidersDeathWeakensItsKillerAndFeedsTheWolfKing) {
    NotFloor& swordsman = place("Swordsman", 0, 0);
    Weak<NotFloor> spider = &place("Spider", 0, 2);
    NotFloor& wolfKing = place("WolfKing", 3, 3);
    const int swordsmanPower = swordsman.Power();
    const int wolfKingPower = wolfKing.Power();

    kill(*spider, swordsman);

    EXPECT_TRUE(!spider || spider->IsThisDestroyed());
    EXPECT_EQ(swordsman.Power(), swordsmanPower - 1) << "毒血";
    EXPECT_EQ(wolfKing.Power(), wolfKingPower + 1) << "嗜血";

    // Killed by an enemy, a spider costs nobody anything; the wolf king still feeds.
    Weak<NotFloor> second = &place("Spider", 1, 3);
    kill(*second, wolfKing);
    EXPECT_EQ(wolfKing.Power(), wolfKingPower + 2);
    EXPECT_EQ(swordsman.Power(), swordsmanPower - 1);
}

TEST_F(ShippedCombatContentTest, TheHunterEatsTheFoodBesideItAtTurnEnd) {
    NotFloor& hunter = place("Hunter", 1, 0);
    Weak<NotFloor> apple = &place("Apple", 2, 0);
    const int hunterPower = hunter.Power();
    const int applePower = apple->Power();

    send(R"({"cmd":"next_turn"})");

    EXPECT_TRUE(!apple || apple->IsThisDestroyed());
    EXPECT_EQ(hunter.Power(), hunterPower + applePower);
}

TEST_F(ShippedCombatContentTest, TheFieldCannonFiresAFoodDraggedOntoIt) {
    NotFloor& cannon = place("FieldCannon", 1, 1);
    Weak<NotFloor> apple = &place("Apple", 1, 2);
    NotFloor& slime = place("Slime", 1, 4);
    const int slimePower = slime.Power();
    ASSERT_GT(slimePower, cannon.Power());

    json answer = send(R"({"cmd":"move","from":[1,2],"to":[1,1]})");
    ASSERT_EQ(answer["ok"], true) << answer.dump();

    EXPECT_TRUE(!apple || apple->IsThisDestroyed());
    EXPECT_EQ(slime.Power(), slimePower - cannon.Power());
    EXPECT_EQ(sc().getNotFloor(1, 0), &cannon) << "the cannon recoils away from the shot";
}

}  // namespace
}  // namespace cg::test
