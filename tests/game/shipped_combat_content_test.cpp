// The chapter's combat pieces at work on the test map: deaths that punish the killer or feed the
// wolf king, the hunter eating the food beside it, the bandit's shove, the arrow tower's volley, the
// supply crate's bonus, the field cannon firing a food and the healing spring's drop of water.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/display/fly_ui.h"
#include "battle/not_floor.h"
#include "battle/piece_catalogue.h"
#include "battle/scene_controller.h"
#include "events/coroutine_notifier.h"
#include "game/drive_session.h"
#include "game/game_process.h"
#include "game_fixture.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

using nlohmann::json;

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
    // Row 1: at turn end the bottom row leaves the board.
    NotFloor& hunter = place("Hunter", 1, 1);
    Weak<NotFloor> apple = &place("Apple", 2, 1);
    const int hunterPower = hunter.Power();
    const int applePower = apple->Power();

    send(R"({"cmd":"next_turn"})");

    EXPECT_TRUE(!apple || apple->IsThisDestroyed());
    EXPECT_EQ(hunter.Power(), hunterPower + applePower);
}

TEST_F(ShippedCombatContentTest, TheBanditShovesTheRoleItHitsToAnotherCellOfItsRow) {
    place("Bandit", 1, 2);
    Weak<NotFloor> swordsman = &place("Swordsman_Lv3", 2, 2);  // strong enough to live through the blow
    const int power = swordsman->Power();

    send(R"({"cmd":"next_turn"})");

    ASSERT_TRUE(swordsman && !swordsman->IsThisDestroyed());
    EXPECT_LT(swordsman->Power(), power) << "it was hit";
    EXPECT_NE(swordsman->gridPosition.x, 2);
    EXPECT_EQ(sc().getNotFloor(swordsman->gridPosition), swordsman.get()) << "it stands on the grid";
}

TEST_F(ShippedCombatContentTest, TheArrowTowersVolleyStrikesOneEnemyOfARandomColumn) {
    NotFloor& tower = place("ArrowTower", 0, 0);
    tower.extraValue = 100;  // the chance in percent: every turn end
    std::vector<Weak<NotFloor>> slimes;
    int total = 0;
    for (int x = 1; x < 4; ++x) {
        slimes.push_back(&place("Slime", x, 3));
        total += slimes.back()->Power();
    }
    // A volley into a column without an enemy (or beyond this small map) strikes nobody.
    int left = total;
    for (int turn = 0; turn < 6 && left == total; ++turn) {
        send(R"({"cmd":"next_turn"})");
        left = 0;
        for (const Weak<NotFloor>& slime : slimes)
            if (slime && !slime->IsThisDestroyed()) left += slime->Power();
    }
    EXPECT_EQ(left, total - 1);
}

TEST_F(ShippedCombatContentTest, OpeningSupplyCratesSometimesGivesFiveCopperMore) {
    const int copper = send(R"({"cmd":"state"})")["state"]["copper"];
    const int crates = 8;
    for (int i = 0; i < crates; ++i) {
        place("Swordsman", 0, 1);
        place("SupplyCrate", 0, 2);
        sc().setMoveEnergy(3);
        ASSERT_EQ(send(R"({"cmd":"move","from":[0,1],"to":[0,2]})")["ok"], true);
        ASSERT_NE(sc().getNotFloor(0, 2), nullptr);
        ASSERT_EQ(sc().getNotFloor(0, 2)->prefabName, "Swordsman") << "the crate is opened and gone";
    }
    // Each crate gives 5 copper, and half of them (at random) 5 more.
    const int gained = send(R"({"cmd":"state"})")["state"]["copper"].get<int>() - copper;
    EXPECT_EQ(gained % 5, 0);
    EXPECT_GT(gained, 5 * crates);
    EXPECT_LT(gained, 10 * crates);
}

TEST_F(ShippedCombatContentTest, TheFieldCannonFiresAFoodDraggedOntoIt) {
    NotFloor& cannon = place("FieldCannon", 1, 1);
    Weak<NotFloor> apple = &place("Apple", 1, 2);
    NotFloor& bandit = place("Bandit", 1, 4);
    const int banditPower = bandit.Power();
    ASSERT_GT(banditPower, cannon.Power());

    json answer = send(R"({"cmd":"move","from":[1,2],"to":[1,1]})");
    ASSERT_EQ(answer["ok"], true) << answer.dump();

    EXPECT_TRUE(!apple || apple->IsThisDestroyed());
    EXPECT_EQ(bandit.Power(), banditPower - cannon.Power());
    EXPECT_EQ(sc().getNotFloor(1, 0), &cannon) << "the cannon recoils away from the shot";
}

// The spring's heal sends a drop of water to the move-energy counter, which counts it on arrival.
TEST_F(ShippedCombatContentTest, TheSpringHealsItsNeighbourAndItsDropAddsMoveEnergyOnArrival) {
    NotFloor& swordsman = place("Swordsman", 1, 2);
    place("HealingSpring", 2, 2);
    const int power = swordsman.Power();
    const int moveEnergy = sc().MoveEnergy();

    int whenFlying = -1;
    BattleFieldController::BC()->GlobalGameEventsNotifier().addListener(
        EventEnums::OnFlyUIArrive, 0, EventListener(nullptr, this, [&](EventData&) {
            whenFlying = sc().MoveEnergy();
            return Task{};
        }));
    send(R"({"cmd":"next_turn"})");
    EXPECT_EQ(whenFlying, moveEnergy) << "the drop counts only on arrival";
    // The driver's answer waits for the landing.

    EXPECT_EQ(swordsman.Power(), power + 1) << "治疗";
    EXPECT_EQ(sc().MoveEnergy(), moveEnergy + 1);
    EXPECT_TRUE(Engine::get().activeScene().findBehaviours<FlyUI>(true).empty()) << "the drop is gone";
}

}  // namespace
}  // namespace cg::test
