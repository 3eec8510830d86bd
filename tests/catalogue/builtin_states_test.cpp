// The built-in abilities that change their owner while they exist, through the real notifier and
// frame loop: flying for one move, freezing for a number of turn ends, sleeping until the count
// runs out or a hit, and every change taken back when the ability is destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/attack/attack.h"
#include "catalogue/builtins/states/fly_ability.h"
#include "catalogue/builtins/states/freeze.h"
#include "catalogue/builtins/states/sleep.h"
#include "catalogue_scene.h"
#include "events/game_controller.h"
#include "platform/log.h"

namespace cg::test {
namespace {

class BuiltinStatesTest : public CatalogueSceneTest {
  protected:
    BuiltinStatesTest() { startBattle("Stage_Attack"); }  // 4 x 4
    static bool holds(NotFloor& piece, const std::string& prefab) {
        const auto abilities = piece.Abilities();
        return std::any_of(abilities.begin(), abilities.end(), [&](EntityAttachment* a) {
            return a->PrefabName() == prefab && !a->IsThisDestroyed();
        });
    }
    void drag(NotFloor& piece, Vec2i cell) {
        GameController::GC()->startTask(sc().ManualExchangeNotFloors(&piece, &floorAt(cell.x, cell.y)),
                                        "drag");
        settle();
    }
};

TEST_F(BuiltinStatesTest, AFlyingPieceKeepsItThroughTurnEndsUntilItsFirstMove) {
    NotFloor& knight = place("Knight", 1, 3);
    grant<FlyAbility>(knight, "FlyAbility");
    frames(1);
    EXPECT_TRUE(knight.IsFly());
    EXPECT_FALSE(knight.IsNextTurnOnDrag());
    endTurn();
    endTurn();
    ASSERT_TRUE(holds(knight, "FlyAbility"));
    EXPECT_EQ(knight.letFlyCount, 1);

    // Flying, a move of two cells costs one move energy; the move spends the ability.
    sc().setMoveEnergy(3);
    const Vec2i from = knight.gridPosition;
    const Vec2i to{from.x + 2, from.y};
    drag(knight, to);
    EXPECT_EQ(knight.gridPosition, to);
    EXPECT_EQ(sc().MoveEnergy(), 2);
    EXPECT_FALSE(holds(knight, "FlyAbility"));
    EXPECT_EQ(knight.letFlyCount, 0);
    EXPECT_EQ(knight.letDontNextTurnOnDragCount, 0);
}

TEST_F(BuiltinStatesTest, ARestoredFlyingPieceCountsItsFlightOnce) {
    NotFloor& knight = place("Knight", 1, 2);
    grant<FlyAbility>(knight, "FlyAbility");
    frames(1);
    Archive saved = knight.getArchive();
    knight.destroyGameObject();
    frames(1);
    auto& restored = static_cast<NotFloor&>(sc().generateAndInitialize(1, 2, "Knight", saved));
    frames(1);
    ASSERT_TRUE(holds(restored, "FlyAbility"));
    EXPECT_EQ(restored.letFlyCount, 1);
    EXPECT_EQ(restored.letDontNextTurnOnDragCount, 1);
    drag(restored, {2, 2});
    EXPECT_EQ(restored.letFlyCount, 0);
    EXPECT_EQ(restored.letDontNextTurnOnDragCount, 0);
}

TEST_F(BuiltinStatesTest, FreezeWithTwoUsesThawsAtTheSecondTurnEndAndKeepsItsRowMeanwhile) {
    NotFloor& knight = place("Knight", 1, 2);
    Freeze& freeze = grant<Freeze>(knight, "Freeze_2");
    frames(1);
    EXPECT_TRUE(knight.isFreeze);
    EXPECT_FALSE(knight.CanNatureDown());
    endTurn([&] {
        EXPECT_EQ(freeze.UseTimes(), 1);
        EXPECT_TRUE(knight.isFreeze);
    });
    EXPECT_EQ(knight.gridPosition, (Vec2i{1, 2})) << "a frozen piece does not fall";
    endTurn([&] {
        EXPECT_FALSE(knight.isFreeze);
        EXPECT_FALSE(holds(knight, "Freeze_2"));
    });
}

// Sleep counts down at every turn end; it wakes when the count becomes exactly 0.
TEST_F(BuiltinStatesTest, SleepCountsTurnEndsAndWakesAtExactlyZero) {
    struct Case {
        const char* ability;
        std::vector<bool> asleepAfterTurnEnds;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases = {
        {"Sleep_2", {true, false}, {"1", "0"}},
        {"Sleep_0", {true, true}, {"-1", "-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        NotFloor& knight = place("Knight", 1, 3);
        NotFloor& enemy = place("Slime", 0, sc().yRow - 1);  // the battle is not won at the turn end
        grant<Sleep>(knight, c.ability);
        frames(1);
        EXPECT_TRUE(knight.isSleep);
        logs.clear();
        for (bool asleep : c.asleepAfterTurnEnds)
            endTurn([&] {
                EXPECT_EQ(knight.isSleep, asleep);
                EXPECT_EQ(holds(knight, c.ability), asleep);
            });
        std::vector<std::string> expected;
        for (const std::string& value : c.logged)
            expected.push_back(knight.gameObject().name() + "  " + value);
        EXPECT_EQ(logs.messages(log::Level::Warning), expected);
        knight.destroyGameObject();
        enemy.destroyGameObject();
        frames(1);
    }
}

TEST_F(BuiltinStatesTest, AHitWakesTheSleeperAtOnceAndASleeperDoesNotAttack) {
    NotFloor& archer = place("Archer", 1, 1);    // attacks up, power 3
    NotFloor& sleeper = place("Sleeper", 1, 2);  // enemy, power 4, asleep for two turn ends
    NotFloor& raider = place("Raider", 2, 2);    // enemy, attacks down, power 4
    NotFloor& knight = place("Knight", 2, 1);
    grant<Sleep>(raider, "Sleep_2");
    frames(1);
    logs.clear();
    endTurn([&] {
        EXPECT_EQ(sleeper.Power(), 1);
        EXPECT_FALSE(sleeper.isSleep);
        EXPECT_FALSE(holds(sleeper, "Sleep_2"));
        EXPECT_EQ(knight.Power(), 3) << "the sleeping raider did not attack";
        EXPECT_TRUE(raider.isSleep);
    });
    EXPECT_TRUE(logs.contains(log::Level::Warning, sleeper.gameObject().name() + "  0"));
    EXPECT_FALSE(logs.contains(log::Level::Warning, sleeper.gameObject().name() + "  1"));
    EXPECT_EQ(archer.Power(), 3);
}

// Authored content grants a built-in ability through the configurable one: a piece that falls
// asleep after it moved (TempCommonAbility_AddAbility on OnGridMove granting Sleep_2).
TEST_F(BuiltinStatesTest, AConfigurableAbilityGrantsSleepAfterTheMove) {
    NotFloor& drowsy = place("DrowsyKnight", 1, 3);
    frames(1);
    EXPECT_FALSE(drowsy.isSleep);
    drag(drowsy, {2, 3});
    EXPECT_TRUE(drowsy.isSleep);
    EXPECT_TRUE(holds(drowsy, "Sleep_2"));
    endTurn();
    endTurn([&] { EXPECT_FALSE(drowsy.isSleep); });
}

// Every change an ability makes to its owner is taken back when the ability is destroyed.
TEST_F(BuiltinStatesTest, EveryChangeOnTheOwnerIsUndoneOnDestroy) {
    struct Case {
        const char* ability;
        bool onFloor;
        std::function<int(GridObject&)> value;
        int before;
        int with;
    };
    auto piece = [](GridObject& o) -> NotFloor& { return static_cast<NotFloor&>(o); };
    const std::vector<Case> cases = {
        {"ClickToPutSameXCard", false, [](GridObject& o) { return o.ReceivePutSupporterCount(); }, 0, 1},
        {"NotPutableFloor", true, [](GridObject& o) { return o.ReceivePutSupporterCount(); }, 1, 0},
        {"FlyAbility", false, [&](GridObject& o) { return piece(o).letFlyCount; }, 0, 1},
        {"FlyAbility", false, [&](GridObject& o) { return piece(o).letDontNextTurnOnDragCount; }, 0, 1},
        {"Freeze_2", false, [&](GridObject& o) { return int{piece(o).isFreeze}; }, 0, 1},
        {"Sleep_2", false, [&](GridObject& o) { return int{piece(o).isSleep}; }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        GridObject& owner = c.onFloor ? static_cast<GridObject&>(floorAt(2, 2)) : place("Knight", 2, 2);
        EXPECT_EQ(c.value(owner), c.before);
        Ability& ability = grant(owner, c.ability);
        frames(1);
        EXPECT_EQ(c.value(owner), c.with);
        ability.destroyGameObject();
        frames(1);
        EXPECT_EQ(c.value(owner), c.before);
        if (!c.onFloor) owner.destroyGameObject();
        frames(1);
    }
}

}  // namespace
}  // namespace cg::test
