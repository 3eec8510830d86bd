// FlyAndFlyTouch leaving the grid, the air pushes and their single wait, RandomMoveToOtherColumn
// and ExchangeEffe on a live 5 x 5 board.
#include "battle/events/not_floor_fly.h"
#include "battle/events/touch_event.h"
#include "catalogue/effects/movement/exchange_effe.h"
#include "catalogue/effects/movement/fly_and_fly_touch.h"
#include "catalogue/effects/movement/push_enemy_to_up_air.h"
#include "catalogue/effects/movement/push_not_floor_to_air.h"
#include "catalogue/effects/movement/random_move_to_other_column.h"
#include "core/battle_durations.h"
#include "move_effects_scene.h"

namespace cg::test {
namespace {

// Runs movement effects on a started battle and checks where the pieces end up, which events were
// raised and how much engine time passed. Most tests call run() with an owner, which may be null,
// and a list of goals; the first flight goes through a granted ability and an announced event
// instead. Cells are column first, then row, with row 0 at the bottom, so moving up raises y.
// Events count only from the record() call on, and clearBoard() separates variants within a test.
class FlyAndPushTest : public MoveEffectsTest {
  protected:
    FlyAndPushTest() { startBattle("Mv_Stage_5x5"); }
};

// The flight goes up column 2 from row 1. The slimes in rows 2 and 4 are touched, while the rock
// in row 3 is passed without an event.
TEST_F(FlyAndPushTest, AFlightTouchesEveryRoleOnItsWayAndEndsOffTheGrid) {
    NotFloor& flyer = place("Knight", 2, 1);
    place("Slime", 2, 2);
    place("Rock", 2, 3);
    place("Slime", 2, 4);
    grant(flyer, "Mv_TCA_FlyUp");
    struct Touch {
        // Values are copied out of each event, since the list of touched pieces grows during the
        // flight: it holds 1 at the first touch and 2 at the second.
        Vec2i now;
        std::size_t touched;
        std::string flyerCell;
    };
    std::vector<Touch> touches;
    record(EventEnums::OnNotFloorFlyTouch, [&](EventData& d) {
        auto& fly = static_cast<NotFloorFly&>(d);
        EXPECT_EQ(fly.Who.get(), &flyer);
        EXPECT_EQ(fly.from, (Vec2i{2, 1}));
        // The flyer's cell is read inside the event, because after the flight it is empty.
        touches.push_back({fly.NowIntPosition, fly.FlyToucheders.size(), at(2, 1)});
    });
    Weak<NotFloor> watched = &flyer;

    announce(EventEnums::OnBureauStart);
    // An assertion that ends the test, since the lines below index both entries.
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].now, (Vec2i{2, 2}));
    EXPECT_EQ(touches[0].touched, 1u);
    EXPECT_EQ(touches[1].now, (Vec2i{2, 4}));
    EXPECT_EQ(touches[1].touched, 2u);
    // The flyer keeps its cell during the flight; only its shown position moves.
    EXPECT_EQ(touches[1].flyerCell, "Knight");
    EXPECT_FALSE(watched);
    // The rows are listed from row 0 up. Only the flyer's row 1 has lost its piece; the touched
    // ones stay where they were.
    EXPECT_EQ(board(), (std::vector<std::string>{"- - - - -", "- - - - -", "- - Slime - -", "- - Rock - -",
                                                 "- - Slime - -"}));
}

TEST_F(FlyAndPushTest, AFlightFromTheEdgeEndsAfterOneStep) {
    // Column 4 is the last one, so the first step to the right already leaves the grid. The slime
    // stands behind the flyer and must not be touched.
    NotFloor& flyer = place("Knight", 4, 2);
    place("Slime", 3, 2);
    record(EventEnums::OnNotFloorFlyTouch);
    FlyAndFlyTouch effect;
    effect.direction = Directions::Right;
    Weak<NotFloor> watched = &flyer;
    const double start = engine->time();
    run(effect, nullptr, {&flyer});
    EXPECT_FALSE(watched);
    EXPECT_TRUE(events.empty());
    // Even a flight that crosses no cell takes at least one fillTime.
    EXPECT_GE(engine->time() - start, static_cast<double>(BattleDurations::fillTime));
}

TEST_F(FlyAndPushTest, PushEnemyToUpAirTakesTheNearestOrTheHighestAirOfTheUnbrokenRun) {
    // From row 0 up, the column holds slime, rock, air, rock, air. The nearest air is in row 2 and
    // the highest in row 4; the rocks between don't break the run.
    for (bool nearest : {true, false}) {
        SCOPED_TRACE(nearest ? "first" : "final");
        NotFloor& slime = place("Slime", 1, 0);
        place("Rock", 1, 1);
        place("Air", 1, 2);
        place("Rock", 1, 3);
        place("Air", 1, 4);
        PushEnemyToUpAir effect;
        effect.isFirstOrFinal = nearest;
        run(effect, nullptr, {&slime});
        EXPECT_EQ(slime.gridPosition, nearest ? (Vec2i{1, 2}) : (Vec2i{1, 4}));
        // The air at the destination is used up, not swapped down: one of the two remains and the
        // slime's old cell is empty.
        EXPECT_EQ(countOf("Air"), 1);
        EXPECT_EQ(at(1, 0), "-");
        clearBoard();
    }
    // A gap ends the run: the air beyond it is not found.
    NotFloor& slime = place("Slime", 1, 0);
    place("Air", 1, 2);
    // The setting stays at its default, as row 1 is empty and neither choice can reach the air in
    // row 2.
    PushEnemyToUpAir effect;
    run(effect, nullptr, {&slime});
    EXPECT_EQ(slime.gridPosition, (Vec2i{1, 0}));
    EXPECT_EQ(at(1, 2), "Air");
}

TEST_F(FlyAndPushTest, PushNotFloorToAirWaitsOnceEvenWhenNothingMoves) {
    const double wait = 1.1 * static_cast<double>(BattleDurations::fillTime);
    NotFloor& rock = place("Rock", 3, 2);
    PushNotFloorToAir down;
    down.isUpOrDown = false;

    double start = engine->time();
    run(down, nullptr, {&rock});
    EXPECT_EQ(rock.gridPosition, (Vec2i{3, 2}));
    // The cell below the rock is empty but holds no air piece, so the rock stays, yet the wait is
    // still spent.
    EXPECT_GE(engine->time() - start, wait);

    start = engine->time();
    run(down, nullptr, {});
    // Without goals the full wait is not spent.
    EXPECT_LT(engine->time() - start, wait);

    place("Air", 3, 1);
    place("Air", 3, 0);
    record(EventEnums::OnGridMove);
    run(down, nullptr, {&rock});
    // The push goes to the next air only: from row 2 to row 1, leaving the air in row 0 alone.
    EXPECT_EQ(rock.gridPosition, (Vec2i{3, 1}));
    EXPECT_EQ(events, std::vector<EventEnums>{EventEnums::OnGridMove});
    EXPECT_EQ(at(3, 0), "Air");
}

TEST_F(FlyAndPushTest, RandomMoveToOtherColumnTakesAVacantFloorOfTheRowOrStays) {
    NotFloor& knight = place("Knight", 0, 1);
    place("Rock", 1, 1);
    place("Rock", 2, 1);
    place("Air", 4, 1);
    RandomMoveToOtherColumn effect;
    run(effect, nullptr, {&knight});
    EXPECT_EQ(knight.gridPosition.y, 1);
    // Column 3 is empty and column 4 holds air. The draw isn't seeded, so both are accepted.
    EXPECT_TRUE(knight.gridPosition.x == 3 || knight.gridPosition.x == 4) << knight.gridPosition.x;

    // The rest of the row taken (air counts as vacant): the knight stays.
    for (int x = 0; x < 5; ++x)
        if (NotFloor* p = sc().getNotFloor(x, 1); p && p->PrefabName() == "Air") p->destroyGameObject();
    // The removal has to finish first, or at() below could still see the air and leave its cell
    // without a rock.
    settle();
    // This also fills the cell the knight has left, so no column of the row remains open to it.
    for (int x = 0; x < 5; ++x)
        if (at(x, 1) == "-") place("Rock", x, 1);
    const Vec2i before = knight.gridPosition;
    run(effect, nullptr, {&knight});
    EXPECT_EQ(knight.gridPosition, before);
}

TEST_F(FlyAndPushTest, ExchangeEffeSwapsTheOwnerWithTheFirstGoalWithOrWithoutTouch) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& rock = place("Rock", 2, 2);
    NotFloor& other = place("Rock", 4, 4);
    record(EventEnums::TouchEvent);
    ExchangeEffe swap;
    // Only the first goal takes part; the second must keep its cell.
    run(swap, &knight, {&rock, &other});
    EXPECT_EQ(knight.gridPosition, (Vec2i{2, 2}));
    EXPECT_EQ(rock.gridPosition, (Vec2i{0, 0}));
    EXPECT_EQ(other.gridPosition, (Vec2i{4, 4}));
    EXPECT_TRUE(events.empty());

    ExchangeEffe touch;
    touch.isTouch = true;
    run(touch, &knight, {&other});
    EXPECT_EQ(events, std::vector<EventEnums>{EventEnums::TouchEvent});
    // With the touch switched on, the owner still ends on the goal's cell.
    EXPECT_EQ(knight.gridPosition, (Vec2i{4, 4}));

    // The touch of the previous run has to go, so that an empty list proves this run raised none.
    events.clear();
    run(touch, &knight, {});
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace cg::test
