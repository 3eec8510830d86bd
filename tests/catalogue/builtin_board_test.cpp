// The built-in abilities that move pieces on the board, through the real notifier and frame loop:
// the cannon fired by the player's drag (its travel, hits, stop at the edge and recoil, and the
// drags that do not fire it), and the enemy balloon at turn ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/events/data_change_event.h"
#include "battle/events/grid_move_event.h"
#include "catalogue/builtins/board/cannon.h"
#include "catalogue/builtins/board/enemy_balloon.h"
#include "catalogue_scene.h"
#include "events/game_controller.h"
#include "platform/log.h"
#include "platform/random.h"

namespace cg::test {
namespace {

class BuiltinBoardTest : public CatalogueSceneTest {
  protected:
    // The player's drag of `piece` onto the floor at (x, y), to its end.
    void drag(NotFloor& piece, int x, int y) {
        GameController::GC()->startTask(sc().ManualExchangeNotFloors(&piece, &floorAt(x, y)), "drag");
        settle();
    }
    // The piece holds a live ability of that template.
    static bool hasAbility(NotFloor& piece, const std::string& prefab) {
        const auto abilities = piece.Abilities();
        return std::any_of(abilities.begin(), abilities.end(), [&](EntityAttachment* a) {
            return a->PrefabName() == prefab && !a->IsThisDestroyed();
        });
    }
};

TEST_F(BuiltinBoardTest, TheShotStopsAtTheEdgeHitsOnItsWayAndTheCannonRecoils) {
    startBattle("Stage_Hand");  // 5 x 2
    NotFloor& mage = place("Mage", 0, 0);
    NotFloor& cannon = place("CannonTower", 1, 0);  // power 2, step 3
    Weak<NotFloor> shot = &place("Knight", 2, 0);
    NotFloor& rock = place("Rock", 3, 0);    // neutral: not hit
    NotFloor& brute = place("Brute", 4, 0);  // enemy: hit
    frames(1);
    const int moveEnergy = sc().MoveEnergy();
    std::vector<std::string> seen;
    record(EventEnums::DC_Power, [&](EventData& d) {
        auto& change = static_cast<DataChangeEvent&>(d);
        seen.push_back(change.OfWho->PrefabName() + " " + std::to_string(change.FreshValue) + " shot at " +
                       std::to_string(shot->X()) +
                       (counting("Cannon.invokeAbility.addPower") ? " counted" : ""));
        EXPECT_EQ(sc().getNotFloor(2, 0), nullptr) << "the shot piece left the grid";
    });
    record(EventEnums::OnGridMove, [&](EventData& d) {
        auto& move = static_cast<GridMoveEvent&>(d);
        seen.push_back("move " + move.WhoMove->PrefabName() + " to " + std::to_string(move.To.x) +
                       (counting("Cannon.invokeAbility.ExchangeNotFloorsButNoTouch") ? " counted" : ""));
    });
    record(EventEnums::TouchEvent);

    drag(*shot, 1, 0);

    EXPECT_FALSE(shot);
    EXPECT_EQ(seen, (std::vector<std::string>{"Brute 7 shot at 4.000000 counted",
                                              "move CannonTower to 0 counted", "move Mage to 1 counted"}));
    EXPECT_EQ(rock.Power(), 5);
    EXPECT_EQ(sc().getNotFloor(0, 0), &cannon);
    EXPECT_EQ(sc().getNotFloor(1, 0), &mage);
    EXPECT_EQ(cannon.Position(), (Vec2{0, 0}));
    EXPECT_EQ(sc().getNotFloor(2, 0), nullptr);
    EXPECT_EQ(sc().getNotFloor(4, 0), &brute);
    // The player's exchange went no further: no touch, no move energy paid.
    EXPECT_EQ(std::count(events.begin(), events.end(), EventEnums::TouchEvent), 0);
    EXPECT_EQ(sc().MoveEnergy(), moveEnergy);
    EXPECT_TRUE(GameController::GC()->CurrentCoroutineNames().empty());
}

TEST_F(BuiltinBoardTest, ACannonAtTheEdgeFiresAndStaysWithoutARecoilCell) {
    startBattle("Stage_Hand");
    NotFloor& cannon = place("CannonTower", 0, 1);
    Weak<NotFloor> shot = &place("Knight", 1, 1);
    NotFloor& brute = place("Brute", 4, 1);        // reached at the third step
    Weak<NotFloor> slime = &place("Slime", 3, 1);  // power 2: the cannon's 2 kills it
    frames(1);
    logs.clear();
    drag(*shot, 0, 1);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(!slime || slime->IsThisDestroyed());
    EXPECT_EQ(brute.Power(), 7);
    EXPECT_EQ(sc().getNotFloor(0, 1), &cannon);
    EXPECT_EQ(cannon.Position(), (Vec2{0, 1}));
    EXPECT_TRUE(logs.messages(log::Level::Error).empty());
}

TEST_F(BuiltinBoardTest, DragsThatDoNotFireTheCannonAreOrdinaryExchanges) {
    struct Case {
        const char* name;
        const char* mover;
        Vec2i moverCell;
        bool dragCannon;  // the cannon is dragged onto the mover's floor instead
    };
    const std::vector<Case> cases = {
        {"the cannon itself onto a neighbour", "Knight", {2, 0}, true},
        {"a piece two cells away", "Knight", {3, 0}, false},
        {"a piece the filter refuses", "Mage", {2, 0}, false},
    };
    startBattle("Stage_Hand");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (NotFloor* piece : sc().getNotFloorRow(0))
            if (piece) piece->destroyGameObject();
        frames(1);
        sc().setMoveEnergy(3);
        NotFloor& cannon = place("CannonTower", 1, 0);
        NotFloor& mover = place(c.mover, c.moverCell.x, c.moverCell.y);
        frames(1);
        if (c.dragCannon)
            drag(cannon, c.moverCell.x, c.moverCell.y);
        else
            drag(mover, 1, 0);
        EXPECT_FALSE(mover.IsThisDestroyed());
        EXPECT_EQ(sc().getNotFloor(1, 0), &mover);
        EXPECT_EQ(sc().getNotFloor(c.moverCell), &cannon);
        EXPECT_EQ(cannon.Power(), 2);
        EXPECT_LT(sc().MoveEnergy(), 3) << "the exchange was paid";
    }
}

// The balloon (an enemy) swaps with a prop two rows below it at a turn end, then is spent.
TEST_F(BuiltinBoardTest, TheBalloonSwapsWithAPropTwoRowsBelowOnlyBelowTheTopRow) {
    struct Case {
        const char* name;
        Vec2i balloon;
        std::vector<Vec2i> crates;
        bool swaps;
    };
    const std::vector<Case> cases = {
        {"row 1 looks at row 0", {1, 1}, {{3, 0}}, true},
        {"row 2 looks at row 0", {1, 2}, {{0, 0}}, true},
        {"a prop in its own row is not seen", {1, 1}, {{2, 1}}, false},
        {"the top row does nothing", {1, 3}, {{2, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startBattle("Stage_Attack");  // 4 x 4
        NotFloor& balloon = place("Balloonist", c.balloon.x, c.balloon.y);
        std::vector<NotFloor*> crates;
        for (Vec2i cell : c.crates) crates.push_back(&place("Crate", cell.x, cell.y));
        endTurn([&] {
            if (c.swaps) {
                EXPECT_EQ(balloon.gridPosition, c.crates[0]);
                EXPECT_EQ(crates[0]->gridPosition, c.balloon);
            } else {
                EXPECT_EQ(balloon.gridPosition, c.balloon);
            }
            EXPECT_EQ(hasAbility(balloon, "EnemyBalloon"), !c.swaps);
        });
        for (GameObject* root : engine->activeScene().roots())
            if (root->getBehaviour<BattleFieldController>()) engine->destroyImmediate(*root);
    }
}

TEST_F(BuiltinBoardTest, TheBalloonDrawsOneOfThePropsWithTheBattleGenerator) {
    startBattle("Stage_Attack");
    NotFloor& balloon = place("Balloonist", 0, 1);
    place("Crate", 1, 0);
    place("Slime", 2, 0);  // not a prop
    place("Crate", 3, 0);
    sc().RandomValueGenerator().reseed(11);
    Random expected(11);
    const int x = expected.range(2) == 0 ? 1 : 3;
    endTurn([&] { EXPECT_EQ(balloon.gridPosition, (Vec2i{x, 0})); });
}

}  // namespace
}  // namespace cg::test
