// Pieces fall into the empty cells below them as far as their energy allows, passing pieces that
// neither fall nor block, and empty cells fill from the waiting row; food leaving the bottom row
// feeds the role card of its column.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/events/touch_event.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floors_controller.h"
#include "battle_scene.h"
#include "events/game_controller.h"

namespace cg::test {
namespace {

class ColumnFillTest : public BattleSceneTest {
  protected:
    ColumnFillTest() { NotFloorsController::nextReadyNFEENames().clear(); }
    void allFill(bool create) {
        NotFloorsController::single()->startTask(
            NotFloorsController::single()->AllFill(create, GameController::FillTime()));
        settle();
    }
};

TEST_F(ColumnFillTest, AFallingPieceGoesDownAsFarAsItsEnergyAllows) {
    startBattle("Stage_Turns");
    for (int energy : {1, 3}) {
        NotFloor& rock = place("Rock", 0, 2);
        rock.selfEnergyThisTurn = energy;
        allFill(false);
        EXPECT_EQ(rock.IntPosition(), (Vec2i{0, energy == 1 ? 1 : 0})) << energy;
        EXPECT_EQ(sc().getNotFloor(rock.IntPosition()), &rock);
        rock.destroyGameObject();
        settle();
    }
}

TEST_F(ColumnFillTest, AFallingPiecePassesAPieceThatNeitherFallsNorBlocks) {
    startBattle("Stage_Turns");
    NotFloor& still = place("Rock", 1, 1);
    still.isBanNatureDown = true;
    NotFloor& slime = place("Slime", 1, 2);
    slime.selfEnergyThisTurn = 1;
    allFill(false);
    EXPECT_EQ(slime.IntPosition(), (Vec2i{1, 0}));
    EXPECT_EQ(still.IntPosition(), (Vec2i{1, 1}));
}

TEST_F(ColumnFillTest, EmptyCellsFillFromTheTopQueuedNamesFirstInTheirOrderAndAreCounted) {
    startBattle("Stage_Turns");
    // The first step creates one piece per column from the left: the queue is read from its front.
    NotFloorsController::nextReadyNFEENames().push_back("Slime");
    NotFloorsController::nextReadyNFEENames().push_back("Knight");
    allFill(true);
    std::map<std::string, std::vector<int>> columns;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            NotFloor* p = sc().getNotFloor(x, y);
            ASSERT_NE(p, nullptr);
            columns[p->PrefabName()].push_back(x);
        }
    EXPECT_EQ(columns["Slime"], (std::vector<int>{0}));
    EXPECT_EQ(columns["Knight"], (std::vector<int>{1}));
    EXPECT_TRUE(NotFloorsController::nextReadyNFEENames().empty());
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCount("Rock"), 7);
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCountThisWave("Slime"), 1);
    EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());  // "AllFill" released
}

TEST_F(ColumnFillTest, FoodLeavingTheBottomRowFeedsOnlyARoleCardOfItsColumn) {
    startBattle("Stage_Hand");
    buildSlots();
    // Column by column: the slot's card, and whether the food there flies into it.
    struct Case {
        const char* card;  // nullptr: an empty slot
        bool fed;
    };
    const std::vector<Case> cases{{"Knight", true}, {"Squire", false}, {nullptr, false}};
    std::vector<Weak<NotFloor>> foods;
    for (std::size_t x = 0; x < cases.size(); ++x) {
        if (cases[x].card) toSlot(cases[x].card, static_cast<int>(x));
        NotFloor& food = place("Rock", static_cast<int>(x), 0);
        food.tags = {NotFloorTags::Food};
        foods.emplace_back(&food);
    }
    std::vector<std::string> touches;
    record(EventEnums::TouchEvent, [&](EventData& d) {
        auto& touch = static_cast<TouchEvent&>(d);
        const auto food = std::find(foods.begin(), foods.end(), touch.Toucher1);
        const NotFloor* card = touch.Toucher2.get();
        touches.push_back(std::to_string(food - foods.begin()) + " " + (card ? card->PrefabName() : "-"));
    });
    NotFloorsController::single()->startTask(NotFloorsController::single()->CleanBottomRowAndFillTopRow());
    settle();
    std::vector<std::string> fed;
    for (std::size_t x = 0; x < cases.size(); ++x) {
        if (cases[x].fed) fed.push_back(std::to_string(x) + " " + cases[x].card);
        EXPECT_FALSE(foods[x]) << x << ": the food leaves the grid either way";
        EXPECT_EQ(sc().getNotFloor(static_cast<int>(x), 0), nullptr) << x;
    }
    EXPECT_EQ(touches, fed);
    EXPECT_EQ(slotNames()[0], "Knight");
}

}  // namespace
}  // namespace cg::test
