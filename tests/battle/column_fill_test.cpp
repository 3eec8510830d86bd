// Pieces fall into the empty cells below them as far as their energy allows, passing pieces that
// neither fall nor block, and empty cells fill from the waiting row.
#include <gtest/gtest.h>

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

TEST_F(ColumnFillTest, EmptyCellsFillFromTheTopQueuedNamesFirstAndAreCounted) {
    startBattle("Stage_Turns");
    NotFloorsController::nextReadyNFEENames().push_back("Slime");
    allFill(true);
    int slimes = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            NotFloor* p = sc().getNotFloor(x, y);
            ASSERT_NE(p, nullptr);
            if (p->PrefabName() == "Slime") ++slimes;
        }
    EXPECT_EQ(slimes, 1);
    EXPECT_TRUE(NotFloorsController::nextReadyNFEENames().empty());
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCount("Rock"), 8);
    EXPECT_EQ(NotFloorsController::single()->getNotFloorCreateCountThisWave("Slime"), 1);
    EXPECT_TRUE(GameController::GC()->IsAllowPlayerControl());  // "AllFill" released
}

}  // namespace
}  // namespace cg::test
