// GridMove on a live 5 x 5 board: the closeTo rings and steps, the touchTo_static choice away from
// row 0, the strategies that do not move, the sleeping owner and the authored ability.
#include <algorithm>

#include "abilities/filters/filter.h"
#include "battle/events/touch_event.h"
#include "catalogue/effects/movement/grid_move.h"
#include "core/resource_loader.h"
#include "events/game_controller.h"
#include "move_effects_scene.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

// Each test places knights as the goals to move and slimes as the targets, then runs a GridMove
// whose filter picks the candidates. The effect's strategy decides how a target is chosen and
// whether the goal steps nearer or touches it. Results are read from gridPosition, and events
// recorded on the way show what can't be seen afterwards, such as the running task or the place of
// a touched piece. The last test takes the same path from an authored ability and its event.
class GridMoveTest : public MoveEffectsTest {
  protected:
    GridMoveTest() { startBattle("Mv_Stage_5x5"); }
    // Each call makes a new effect, so no setting carries over between cases. The radius itself is
    // not searched: 3 reaches distance 2, and 1 reaches no neighbour at all.
    std::shared_ptr<GridMove> gridMove(MoveStrategies strategy, int searchRadius, int step = 1) {
        auto effect = std::make_shared<GridMove>();
        effect->strategy = strategy;
        effect->searchRadius = searchRadius;
        effect->step = step;
        effect->notFloorFilter = ResourceLoader::getDataAsset<Filter>("Mv_Enemies");
        return effect;
    }
};

TEST_F(GridMoveTest, CloseToStepsOneCellTowardsTheFirstCandidateOfTheNearestRing) {
    // The column is closed before the row: from {1, 1} to {3, 2} the step goes to {2, 1}, not {1,
    // 2}. In the last case a step would lead to {2, 1}, but a target in row 0 keeps the knight in
    // place.
    struct Case {
        const char* what;
        Vec2i knight;
        Vec2i slime;
        int radius;
        Vec2i expected;
    } cases[] = {
        {"radius 1 never moves", {0, 1}, {1, 1}, 1, {0, 1}},
        {"radius 3 sees ring 2", {0, 1}, {2, 1}, 3, {1, 1}},
        {"radius 3 does not see ring 3", {0, 1}, {3, 1}, 3, {0, 1}},
        {"columns first: two right, one up", {1, 1}, {3, 2}, 4, {2, 1}},
        {"left when the target is left", {3, 2}, {1, 3}, 4, {2, 2}},
        {"down along the same column", {4, 4}, {4, 2}, 3, {4, 3}},
        {"up along the same column", {0, 1}, {0, 3}, 3, {0, 2}},
        {"a target in row 0 holds the goal", {2, 2}, {2, 0}, 3, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotFloor& knight = place("Knight", c.knight.x, c.knight.y);
        NotFloor& slime = place("Slime", c.slime.x, c.slime.y);
        // The effect is a temporary that lives until the end of this statement, so run() has to
        // finish it before returning.
        run(*gridMove(MoveStrategies::closeTo, c.radius), nullptr, {&knight});
        EXPECT_EQ(knight.gridPosition, c.expected);
        EXPECT_EQ(slime.gridPosition, c.slime);
        clearBoard();
    }
}

TEST_F(GridMoveTest, CloseToSwapsWithoutTouchAsTheCountedTaskAndMovesOneGoalPerPass) {
    NotFloor& first = place("Knight", 0, 3);
    NotFloor& second = place("Knight", 4, 3);
    NotFloor& slime = place("Slime", 2, 3);
    NotFloor& rock = place("Rock", 1, 3);
    bool counted = false;
    // The task name is listed only while the task runs, so it is looked up inside the event. The
    // flag is never reset, so one sighting among the moves is enough.
    record(EventEnums::BeforeGridMove, [&](EventData&) {
        const auto& names = GameController::GC()->CurrentCoroutineNames();
        counted = counted ||
                  std::count(names.begin(), names.end(), "GridMove.effct.ExchangeNotFloorsButNoTouch") > 0;
    });
    record(EventEnums::TouchEvent);

    // Pass 1 moves the first goal onto the rock's cell (the rock takes its old one); pass 2 starts
    // again from the first goal, which swaps with the slime now next to it. The second never moves.
    run(*gridMove(MoveStrategies::closeTo, 3, 2), nullptr, {&first, &second});
    EXPECT_EQ(first.gridPosition, (Vec2i{2, 3}));
    EXPECT_EQ(slime.gridPosition, (Vec2i{1, 3}));
    EXPECT_EQ(rock.gridPosition, (Vec2i{0, 3}));
    // This knight also had the slime two columns away at the start, but both passes went to the
    // first goal.
    EXPECT_EQ(second.gridPosition, (Vec2i{4, 3}));
    EXPECT_TRUE(counted);
    EXPECT_EQ(std::count(events.begin(), events.end(), EventEnums::TouchEvent), 0);
}

TEST_F(GridMoveTest, TouchToStaticTouchesOnlyCandidatesAboveRowZero) {
    std::vector<std::string> touched;
    record(EventEnums::TouchEvent, [&](EventData& d) {
        // The position is read during the event, before the swap can change it.
        auto* other = static_cast<TouchEvent&>(d).Toucher2.get();
        touched.push_back(std::to_string(other->gridPosition.x) + "," +
                          std::to_string(other->gridPosition.y));
    });
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The target is drawn, so one seed could hit the right slime by luck. Five seeds make it
        // likely that a draw including the row 0 slimes would show up.
        sc().RandomValueGenerator().reseed(seed);
        NotFloor& knight = place("Knight", 2, 0);
        place("Slime", 1, 0);
        place("Slime", 3, 0);
        // All candidates in row 0: nothing moves.
        touched.clear();
        run(*gridMove(MoveStrategies::touchTo_static, 0), nullptr, {&knight});
        EXPECT_TRUE(touched.empty());
        EXPECT_EQ(knight.gridPosition, (Vec2i{2, 0}));
        // One candidate above row 0: it is the one touched, whatever the draw.
        place("Slime", 2, 1);
        // The radius is 0 and the slime above is still found, so this strategy doesn't limit its
        // candidates by the radius.
        run(*gridMove(MoveStrategies::touchTo_static, 0), nullptr, {&knight});
        EXPECT_EQ(touched, std::vector<std::string>{"2,1"});
        EXPECT_EQ(knight.gridPosition, (Vec2i{2, 1}));
        clearBoard();
    }
}

TEST_F(GridMoveTest, StraightTouchToSearchAndASleepingOwnerMoveNothing) {
    NotFloor& knight = place("Knight", 0, 1);
    place("Slime", 2, 1);
    // The slime is two columns away and within the radius, so closeTo would move the knight, as
    // the last run of this test shows. Staying is due to the strategy alone.
    run(*gridMove(MoveStrategies::straight, 3), nullptr, {&knight});
    run(*gridMove(MoveStrategies::touchTo_search, 3), nullptr, {&knight});
    EXPECT_EQ(knight.gridPosition, (Vec2i{0, 1}));

    NotFloor& sleeper = place("Knight", 4, 4);
    // It is the owner's sleep that stops the effect, not the goal's: the knight to be moved is
    // awake.
    sleeper.isSleep = true;
    run(*gridMove(MoveStrategies::closeTo, 3), &sleeper, {&knight});
    EXPECT_EQ(knight.gridPosition, (Vec2i{0, 1}));
    sleeper.isSleep = false;
    // The same run with the owner awake does move the knight, which proves that the sleep was the
    // cause.
    run(*gridMove(MoveStrategies::closeTo, 3), &sleeper, {&knight});
    EXPECT_EQ(knight.gridPosition, (Vec2i{1, 1}));
}

TEST_F(GridMoveTest, ATargetOnTheGoalsOwnCellCannotBeReached) {
    // Equal cells give no direction to step in, so the function raises an error and doesn't return
    // the cell itself.
    EXPECT_EQ(errorOf([] { GridMove::nextCellTowards({2, 2}, {2, 2}); }), "不能到达");
    // The row 0 rule isn't applied here: the function gives the next cell even towards a target in
    // row 0, and the hold seen in the closeTo cases is decided by its caller.
    EXPECT_EQ(GridMove::nextCellTowards({2, 2}, {2, 0}), (Vec2i{2, 1}));
}

TEST_F(GridMoveTest, AnAuthoredAbilityMovesItsPieceOnItsEvent) {
    NotFloor& knight = place("Knight", 0, 2);
    place("Slime", 0, 4);
    // The ability has to be on the piece before the event is announced. The slime is two rows up,
    // so one step leads to row 3.
    grant(knight, "Mv_TCA_CloseTo3");
    announce(EventEnums::OnBureauStart);
    EXPECT_EQ(knight.gridPosition, (Vec2i{0, 3}));
}

}  // namespace
}  // namespace cg::test
