// The collection, eating and return effects on a live board: what is touched, collected and
// destroyed, in which order, and what a returning follower leaves behind.
#include "battle/events/collect_not_floor_event.h"
#include "battle/events/touch_event.h"
#include "catalogue/effects/touch/belong_to_collect_not_floor.h"
#include "catalogue/effects/touch/let_goal_eat_left_right_food.h"
#include "catalogue/effects/touch/let_player_follower_back.h"
#include "catalogue/effects/touch/let_role_attack.h"
#include "core/resource_loader.h"
#include "move_effects_scene.h"

namespace cg::test {
namespace {

// Turns touch and collect events into short texts in the order they are raised, so one comparison
// checks both which pieces were involved and the sequence. A test calls recordTouches before the
// action and clears trace between actions.
class TouchEffectsTest : public MoveEffectsTest {
  protected:
    // "<key> <first piece's template>@<its column>" for the touch and collect events.
    void recordTouches() {
        // The handlers copy label because this local is gone when recordTouches returns; the copy
        // still reaches the fixture's trace through this.
        auto label = [this](const char* key, const NotFloor* piece) {
            trace.push_back(
                std::string(key) + " " +
                (piece ? piece->PrefabName() + "@" + std::to_string(piece->gridPosition.x) : "-"));
        };
        // The three handlers share one trace, which keeps the order between different keys as well
        // as within one. The casts are static, so each key must carry the record type named in its
        // handler.
        record(EventEnums::TouchEvent,
               [label](EventData& d) { label("Touch", static_cast<TouchEvent&>(d).Toucher1.get()); });
        record(EventEnums::AfterTouchEvent,
               [label](EventData& d) { label("After", static_cast<TouchEvent&>(d).Toucher1.get()); });
        record(EventEnums::CollectNotFloor, [label](EventData& d) {
            label("Collect", static_cast<CollectNotFloorEvent&>(d).BeCollecteder.get());
        });
    }
    std::vector<std::string> trace;
};

// The knight stands between the two other goals in the list, so its missing entries show that the
// owner is skipped without ending the loop. Each remaining goal finishes Touch, After and Collect
// before the next goal starts.
TEST_F(TouchEffectsTest, TheOwnerCollectsEachGoalInTurnButNeverItself) {
    startBattle("Mv_Stage_5x5");
    NotFloor& knight = place("Knight", 2, 2);
    NotFloor& apple = place("Mv_Apple", 1, 2);
    NotFloor& rock = place("Rock", 3, 2);
    recordTouches();
    BelongToCollectNotFloor touching;
    touching.isTouch = true;
    run(touching, &knight, {&apple, &knight, &rock});
    EXPECT_EQ(trace, (std::vector<std::string>{"Touch Mv_Apple@1", "After Mv_Apple@1", "Collect Mv_Apple@1",
                                               "Touch Rock@3", "After Rock@3", "Collect Rock@3"}));
    // Index 2 is the row y = 2, since board lists the bottom row first: the apple at column 1 and
    // the rock at column 3 are gone.
    EXPECT_EQ(board()[2], "- - Knight - -");

    trace.clear();
    NotFloor& second = place("Rock", 2, 3);
    // With isTouch left at its default the piece is still collected, but no touch events surround
    // it.
    BelongToCollectNotFloor quiet;
    run(quiet, &knight, {&second});
    EXPECT_EQ(trace, std::vector<std::string>{"Collect Rock@2"});
    EXPECT_EQ(at(2, 3), "-");
}

// The eater stands on row 1 at the given column, with pieces placed beside it. The edge cases at
// columns 0 and 4 have a neighbour on one side only, and the cases with a Rock or Knight check
// that other pieces aren't touched.
TEST_F(TouchEffectsTest, FoodBesideTheGoalIsEatenLeftBeforeRight) {
    startBattle("Mv_Stage_5x5");
    struct Case {
        const char* what;
        int eater;
        std::vector<std::pair<int, const char*>> beside;
        std::vector<std::string> eaten;
    } cases[] = {
        {"both sides", 2, {{1, "Mv_Apple"}, {3, "Mv_Apple"}}, {"Touch Mv_Apple@1", "Touch Mv_Apple@3"}},
        {"right only", 2, {{1, "Rock"}, {3, "Mv_Apple"}}, {"Touch Mv_Apple@3"}},
        {"left edge", 0, {{1, "Mv_Apple"}}, {"Touch Mv_Apple@1"}},
        {"right edge", 4, {{3, "Mv_Apple"}}, {"Touch Mv_Apple@3"}},
        {"no food", 2, {{1, "Rock"}, {3, "Knight"}}, {}},
    };
    recordTouches();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NotFloor& eater = place("Slime", c.eater, 1);
        for (const auto& [x, prefab] : c.beside) place(prefab, x, 1);
        grant(eater, "Mv_TCA_EatLeftRight");
        // Cleared after placing and granting, so that only events caused by the announcement are
        // compared.
        trace.clear();
        announce(EventEnums::OnBureauStart);
        // After and Collect entries are left out, as the order of eating shows in the Touch
        // entries alone. Calling rfind with position 0 matches only at the start of the text.
        std::vector<std::string> touches;
        for (const std::string& t : trace)
            if (t.rfind("Touch", 0) == 0) touches.push_back(t);
        EXPECT_EQ(touches, c.eaten);
        EXPECT_EQ(countOf("Mv_Apple"), 0);
        EXPECT_EQ(at(c.eater, 1), "Slime");
        // The cases share one battle, so row 1 must be empty before the next one places its
        // pieces.
        clearBoard();
    }
}

TEST_F(TouchEffectsTest, AReturningFollowerGivesItsPowerToTheOwner) {
    startBattle("Mv_Stage_5x5");
    NotFloor& slime = place("Slime", 2, 2);
    NotFloor& knight = place("Knight", 2, 1);
    // Read before the run, which takes the knight off the board. The assertion matters because a
    // gain of 0 would let the power check pass without any transfer.
    const int gain = knight.Power();
    ASSERT_GT(gain, 0);
    const int before = slime.Power();
    // The test keeps its own pointer to the record, because the effect reports back through a flag
    // on it.
    auto touch = std::make_shared<TouchEvent>();
    LetPlayerFollowerBack effect;
    run(effect, &slime, {&knight}, touch);
    EXPECT_EQ(slime.Power(), before + gain);
    EXPECT_FALSE(touch->IsAllowDestNotFloorGoToOriFloor);
    EXPECT_EQ(at(2, 1), "-");

    // Another record is warned about; the goals still go back.
    NotFloor& other = place("Knight", 3, 1);
    run(effect, &slime, {&other}, std::make_shared<EventData>());
    EXPECT_TRUE(logs.contains(log::Level::Warning, "EventDataisNull"));
    EXPECT_EQ(at(3, 1), "-");
}

TEST_F(TouchEffectsTest, AReturningFollowerDropsItsThingOnTheNearestVacantFloorOrNowhere) {
    startBattle("Stage_Empty");
    LetPlayerFollowerBack effect;
    effect.inheritType = InheritTypes::DropThing;
    effect.dropWhat = ResourceLoader::getPrefabNoWarning("Mv_Apple");

    // Every floor around taken but one holding air: the air makes way for the drop.
    NotFloor& knight = place("Knight", 1, 1);
    // Saved now, as the dropped apple's use times are compared with it after the knight has left.
    const int power = knight.Power();
    // The knight already holds (1,1), so this fills the other eight cells: Air at (1,2) and seven
    // rocks. Only the cell with Air can take the drop.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            if (at(x, y) == "-") place(x == 1 && y == 2 ? "Air" : "Rock", x, y);
    run(effect, nullptr, {&knight}, std::make_shared<TouchEvent>());
    // Asserted because the next line uses the piece at this cell.
    ASSERT_EQ(at(1, 2), "Mv_Apple");
    EXPECT_EQ(sc().getNotFloor(1, 2)->UseTimes(), power);
    EXPECT_EQ(at(1, 1), "-");

    // No vacant floor around: nothing is dropped.
    NotFloor& another = place("Knight", 1, 1);
    NotFloor* apple = sc().getNotFloor(1, 2);
    run(effect, nullptr, {&another}, std::make_shared<TouchEvent>());
    EXPECT_EQ(countOf("Mv_Apple"), 1);
    // Comparing pointers shows that the first apple stayed, which the count of 1 alone would not:
    // a new apple could have replaced it.
    EXPECT_EQ(sc().getNotFloor(1, 2), apple);
}

TEST_F(TouchEffectsTest, AnEnemyTouchedByAFollowerSendsItBackAndDropsARock) {
    startBattle("Stage_Empty");
    NotFloor& slime = place("Slime", 1, 1);
    NotFloor& knight = place("Knight", 1, 0);
    grant(slime, "Mv_TCA_DropOnTouch");
    // A weak reference, since the knight may be destroyed during the exchange. The check below
    // accepts either outcome: destroyed, or alive but off the battlefield.
    Weak<NotFloor> follower = &knight;
    // Moves the knight onto the slime's floor, which brings about the touch that the granted
    // ability answers.
    sc().startTask(sc().ExchangeNotFloors(&knight, &floorAt(1, 1)), "exchange");
    settle();
    EXPECT_FALSE(follower && follower->IsInBattleField());
    EXPECT_EQ(at(1, 1), "Slime");
    EXPECT_EQ(slime.gridPosition, (Vec2i{1, 1}));
    EXPECT_EQ(countOf("Rock"), 1);
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// The rock has no attack ability and column 4 holds nothing above the idle knight, so only the
// knight in column 2 can strike, at the brute four rows up.
TEST_F(TouchEffectsTest, LetRoleAttackStrikesTheFirstTargetAlongTheAttackDirectionsAcrossTheGrid) {
    startBattle("Mv_Stage_5x5");
    NotFloor& knight = place("Knight", 2, 0);
    NotFloor& brute = place("Brute", 2, 4);
    NotFloor& rock = place("Rock", 0, 0);
    NotFloor& idle = place("Knight", 4, 0);
    knight.addAbility("Attack_Up");
    idle.addAbility("Attack_Up");
    settle();
    const int before = brute.Power();
    int attacks = 0;
    record(EventEnums::OnAttack, [&](EventData&) { ++attacks; });

    // Without an Attack ability, or without a target above, a goal is passed over; the knight's
    // attack reaches the far end of its column.
    LetRoleAttack effect;
    // The two goals that can't attack come first, so a single attack also proves that passing them
    // over doesn't end the effect.
    run(effect, nullptr, {&rock, &idle, &knight});
    EXPECT_EQ(attacks, 1);
    EXPECT_EQ(brute.Power(), before - knight.Power());
    EXPECT_EQ(knight.gridPosition, (Vec2i{2, 0}));
}

}  // namespace
}  // namespace cg::test
