/*
 * Calls goal getters on a small board with hand-made event records and checks which pieces or
 * floors come back, mostly in exact order. Some getters search the grid from an owner, others read
 * fields of the record. In the pipeline tested with rays, a belongToSetter first replaces the
 * owner, then candidates pass the event goal conditions, the filter and the goal conditions in
 * turn. Tests often reuse one getter and change its fields between calls, so statement order
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <set>

#include "abilities/conditions/common_condition.h"
#include "abilities/event_goal_conditions/is_same_column_with_belong_to.h"
#include "abilities/filters/floor_filter.h"
#include "abilities/filters/not_floor_filter.h"
#include "abilities/goals/get_around_goal_getter.h"
#include "abilities/goals/get_attackeder.h"
#include "abilities/goals/get_calculate_move_energy_another.h"
#include "abilities/goals/get_dead_event_killer.h"
#include "abilities/goals/get_grid_object_by_column_or_row.h"
#include "abilities/goals/get_left_right.h"
#include "abilities/goals/get_new_not_floor_fly_toucheder.h"
#include "abilities/goals/get_put_card_event_put_on_what.h"
#include "abilities/goals/get_put_card_who.h"
#include "abilities/goals/get_put_or_move_event_dest_grid.h"
#include "abilities/goals/get_touch_event_another_toucher.h"
#include "abilities/goals/get_touch_event_another_toucher_floor.h"
#include "abilities/goals/get_touch_event_toucher.h"
#include "abilities/goals/get_who_back_to_stage_deck.h"
#include "abilities/goals/get_who_dead.h"
#include "abilities/goals/get_who_enter_battle_field.h"
#include "abilities/goals/goal_getter_get_by_directions.h"
#include "abilities/goals/nature_down_pass_event_goal_getter.h"
#include "battle/events/event_records.h"
#include "platform/log.h"
#include "predicate_board.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

using Names = std::vector<std::string>;

class GoalGetterTest : public PredicateBoardTest {
  protected:
    // A rock on each cell.
    void fill(const std::vector<Vec2i>& cells) {
        for (Vec2i cell : cells) place("Rock", cell.x, cell.y);
    }
    // Makes a Toucher1 and b Toucher2; some getters depend on that order. b may be null for a
    // touch with nobody on the other side.
    static std::unique_ptr<TouchEvent> touch(NotFloor* a, NotFloor* b) {
        auto r = std::make_unique<TouchEvent>();
        r->Toucher1 = a;
        r->Toucher2 = b;
        return r;
    }
};

TEST_F(GoalGetterTest, AroundRadiusOneComesClockwiseFromTheTop) {
    NotFloor& center = place("Knight", 2, 2);
    // Placed in the order left, below, right, above, so the clockwise result comes from the
    // getter's walk and not from placement. Up is increasing y: the top neighbour of (2,2) is
    // (2,3).
    fill({{1, 2}, {2, 1}, {3, 2}, {2, 3}});
    GetAroundGoalGetter around;
    around.radius = 1;
    EXPECT_EQ(names(around.getGoal(&center, nullptr)),
              (Names{"Rock(2,3)", "Rock(3,2)", "Rock(2,1)", "Rock(1,2)"}));

    around.isChooseCloseToCenter = true;
    // Four rocks tie at distance 1 and one is taken. With even draws, 40 equal picks in a row have
    // a chance of 1 in 4 to the power 39.
    around.closeToCenterMaxCount = 1;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const GridObjectList one = around.getGoal(&center, nullptr);
        ASSERT_EQ(one.size(), 1u);
        seen.insert(nameOf(one[0].get()));
    }
    EXPECT_GT(seen.size(), 1u);  // ties within the ring are broken at random
}

TEST_F(GoalGetterTest, AroundRingsTheirOrderAndTheNearestFirst) {
    NotFloor& center = place("Knight", 2, 2);
    // Ring 1: (2,3) (3,2) (1,2); ring 2: (2,4) (4,2) (2,0) (0,2) (1,3).
    fill({{2, 3}, {3, 2}, {1, 2}, {2, 4}, {4, 2}, {2, 0}, {0, 2}, {1, 3}});
    GetAroundGoalGetter around;
    // Rings are counted in steps along columns and rows: (1,3) is one left and one up from (2,2),
    // so it belongs to ring 2. It comes last because the clockwise walk ends at the upper left.
    around.radius = 2;
    const Names plain{"Rock(2,3)", "Rock(3,2)", "Rock(1,2)", "Rock(2,4)",
                      "Rock(4,2)", "Rock(2,0)", "Rock(0,2)", "Rock(1,3)"};
    EXPECT_EQ(names(around.getGoal(&center, nullptr)), plain);

    // Cells straight above the owner move to the front, so (2,4) jumps ahead of ring 1's (3,2).
    // (1,3) is higher too but in another column, so it stays last.
    around.isUpFloorAbove = true;
    EXPECT_EQ(names(around.getGoal(&center, nullptr)),
              (Names{"Rock(2,3)", "Rock(2,4)", "Rock(3,2)", "Rock(1,2)", "Rock(4,2)", "Rock(2,0)",
                     "Rock(0,2)", "Rock(1,3)"}));

    around.isUpFloorAbove = false;
    // Now (2,0), straight below, goes to the end and the others keep their order.
    around.isBelowFloorBehind = true;
    EXPECT_EQ(names(around.getGoal(&center, nullptr)),
              (Names{"Rock(2,3)", "Rock(3,2)", "Rock(1,2)", "Rock(2,4)", "Rock(4,2)", "Rock(0,2)",
                     "Rock(1,3)", "Rock(2,0)"}));

    // The nearest are taken first: three from ring 1 before any of ring 2.
    around.isBelowFloorBehind = false;
    around.isChooseCloseToCenter = true;
    // One more than ring 1 holds, so the last pick comes from ring 2. Order inside a ring may
    // vary, hence the comparison of the first three as a set.
    around.closeToCenterMaxCount = 4;
    const GridObjectList four = around.getGoal(&center, nullptr);
    ASSERT_EQ(four.size(), 4u);
    std::set<std::string> firstThree{nameOf(four[0].get()), nameOf(four[1].get()), nameOf(four[2].get())};
    EXPECT_EQ(firstThree, (std::set<std::string>{"Rock(2,3)", "Rock(3,2)", "Rock(1,2)"}));
}

TEST_F(GoalGetterTest, AroundFiltersEachRingAndIgnoresTheCommonOwnerSteps) {
    NotFloor& center = place("Knight", 0, 0);
    // A corner: ring 1 has two floors.
    GetAroundGoalGetter floors;
    floors.radius = 1;
    floors.isFloorOrNotFloor = true;
    EXPECT_EQ(names(floors.getGoal(&center, nullptr)), (Names{"Floor(0,1)", "Floor(1,0)"}));

    // A radius beyond the grid is cut at columns + rows; the owner's own cell never counts.
    floors.radius = 100;
    // The cut is 6 + 8 = 14 steps, and the farthest cell (5,7) is 12 steps from (0,0), so the
    // whole grid is covered: 48 floors minus the owner's.
    EXPECT_EQ(floors.getGoal(&center, nullptr).size(), 6u * 8u - 1u);

    piece("Slime", 0, 1, {NotFloorTags::Role});
    piece("Rock", 1, 0, {NotFloorTags::Food});
    piece("Slime", 0, 2, {NotFloorTags::Role});
    GetAroundGoalGetter roles;
    roles.radius = 2;
    auto role = make<NotFloorFilter>();
    role->tags = {NotFloorTags::Role};
    roles.goalGetterFilter = role;
    // With the filter applied ring by ring, ring 2's role comes when ring 1 keeps one.
    roles.isChooseCloseToCenter = true;
    // Ring 1 holds Slime(0,1) and Rock(1,0). Picking two before filtering would use up the count
    // there and leave one slime; filtering first drops the rock and leaves room for Slime(0,2).
    roles.closeToCenterMaxCount = 2;
    EXPECT_EQ(names(roles.getGoal(&center, nullptr)), (Names{"Slime(0,1)", "Slime(0,2)"}));
    // belongToSetter and event goal conditions play no part here.
    roles.belongToSetter = make<GetTouchEventToucher>();
    roles.eventGoalConditions = {make<IsSameColumnWithBelongTo>()};
    roles.isChooseCloseToCenter = false;
    EXPECT_EQ(names(roles.getGoal(&center, nullptr)), (Names{"Slime(0,1)", "Slime(0,2)"}));
}

TEST_F(GoalGetterTest, DirectionsWalkRaysToTheEdgeAndStopAtTheTotal) {
    NotFloor& center = place("Knight", 2, 6);
    fill({{2, 7}, {2, 5}, {2, 3}, {2, 2}});
    GoalGetter_GetByDirections rays;
    rays.directions = {Directions::Up, Directions::Down};
    // Limits the cells walked, empty ones included. Down from (2,6) covers (2,5), (2,4) and (2,3),
    // so Rock(2,2) on the fourth cell is not reached even with a total of ten.
    rays.everyDirectionCount = 3;
    rays.allCountCell = 2;
    // Up leaves the grid after (2,7); Down finds (2,5), skips the empty (2,4), then the total is met.
    EXPECT_EQ(names(rays.getGoal(&center, nullptr)), (Names{"Rock(2,7)", "Rock(2,5)"}));
    rays.allCountCell = 10;
    EXPECT_EQ(names(rays.getGoal(&center, nullptr)), (Names{"Rock(2,7)", "Rock(2,5)", "Rock(2,3)"}));

    // Floors, from a floor owner, along an edge.
    GoalGetter_GetByDirections floors;
    floors.directions = {Directions::Left, Directions::Right};
    floors.isFloorOrNotFloor = true;
    floors.everyDirectionCount = 2;
    floors.allCountCell = 10;
    EXPECT_EQ(names(floors.getGoal(&floorAt(0, 0), nullptr)), (Names{"Floor(1,0)", "Floor(2,0)"}));
}

TEST_F(GoalGetterTest, ThePipelineOwnerConditionsFilterAndConditionsInOrder) {
    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& toucher = place("Slime", 4, 4);
    fill({{4, 5}, {4, 3}, {3, 4}, {5, 4}});
    GoalGetter_GetByDirections rays;
    rays.directions = {Directions::Up, Directions::Right, Directions::Down, Directions::Left};
    rays.everyDirectionCount = 1;
    rays.allCountCell = 10;
    rays.isFloorOrNotFloor = true;
    // getGoal is called for the piece on (2,2), but the other toucher stands on (4,4), so the rays
    // start there.
    auto setter = make<GetTouchEventAnotherToucher>();
    rays.belongToSetter = setter;
    auto t = touch(&toucher, &owner);
    EXPECT_EQ(names(rays.getGoal(&owner, t.get())),
              (Names{"Floor(4,5)", "Floor(5,4)", "Floor(4,3)", "Floor(3,4)"}));

    // The event goal conditions see the new owner; then the filter; then the conditions.
    rays.eventGoalConditions = {make<IsSameColumnWithBelongTo>()};
    // Column 4 is the new owner's. Measured against the original owner in column 2, none of the
    // four floors would remain.
    EXPECT_EQ(names(rays.getGoal(&owner, t.get())), (Names{"Floor(4,5)", "Floor(4,3)"}));
    auto pieces = make<NotFloorFilter>();
    rays.goalGetterFilter = pieces;
    EXPECT_TRUE(rays.getGoal(&owner, t.get()).empty());
    // FloorFilter lets both floors through again, so the next empty result is due to the condition
    // alone.
    rays.goalGetterFilter = make<FloorFilter>();
    auto vacant = std::make_shared<CommonCondition>();
    rays.goalGetterCondition = {vacant};  // a floor is not a piece: CommonCondition refuses it
    EXPECT_TRUE(rays.getGoal(&owner, t.get()).empty());
    // Cleared so that the empty result below comes from the setter and not from this condition.
    rays.goalGetterCondition.clear();

    // A setter that finds nothing: nothing at all.
    auto nobody = touch(&owner, nullptr);
    // There is no fallback to the owner passed in: its own neighbours are not searched.
    EXPECT_TRUE(rays.getGoal(&owner, nobody.get()).empty());
}

TEST_F(GoalGetterTest, ASetterThatFindsSeveralMakesTheFirstTheOwner) {
    NotFloor& a = place("Knight", 1, 1);
    NotFloor& b = place("Slime", 4, 4);
    // The floor above the owner, with the owner taken from the touch (Toucher1, then Toucher2).
    GoalGetter_GetByDirections above;
    above.directions = {Directions::Up};
    above.everyDirectionCount = 1;
    above.allCountCell = 1;
    above.isFloorOrNotFloor = true;
    above.belongToSetter = make<GetTouchEventToucher>();
    struct Case {
        NotFloor *first, *second;
        const char* found;
    };
    for (Case c : {Case{&a, &b, "Floor(1,2)"}, Case{&b, &a, "Floor(4,5)"}}) {
        auto t = touch(c.first, c.second);
        // a is passed both times and only the touch order changes. With b as Toucher1 the start
        // moves to (4,4), so the floor above is (4,5).
        EXPECT_EQ(names(above.getGoal(&a, t.get())), (Names{c.found})) << c.found;
    }
}

TEST_F(GoalGetterTest, GettersInAListConcatenateAndALoopIsAnError) {
    NotFloor& a = place("Knight", 1, 1);
    NotFloor& b = place("Slime", 2, 1);
    auto t = touch(&a, &b);
    auto both = make<GetTouchEventToucher>();
    auto another = make<GetTouchEventAnotherToucher>();
    // Results are joined in list order and the null entry is skipped. Duplicates stay: both
    // getters find the slime, so it appears twice.
    EXPECT_EQ(names(GoalGetter::getGoalFromGoalGetters({both, nullptr, another}, &a, t.get())),
              (Names{"Knight(1,1)", "Slime(2,1)", "Slime(2,1)"}));

    auto loop = make<GetTouchEventToucher>();
    // As its own setter, the getter would have to call itself without end to find its owner; an
    // error must stop it.
    loop->belongToSetter = loop;
    EXPECT_NE(errorOf([&] { loop->getGoal(&a, t.get()); }).find("GoalGetter"), std::string::npos);
    loop->belongToSetter.reset();  // break the cycle of shared pointers
}

TEST_F(GoalGetterTest, RecordGettersTakeTheirRecordFields) {
    NotFloor& owner = place("Knight", 1, 1);
    NotFloor& other = place("Slime", 2, 1);
    NotFloor& third = place("Rock", 3, 1);

    auto t = touch(&owner, &other);
    EXPECT_EQ(names(GetTouchEventAnotherToucher().getGoal(&owner, t.get())), (Names{"Slime(2,1)"}));
    EXPECT_EQ(names(GetTouchEventAnotherToucher().getGoal(&other, t.get())), (Names{"Knight(1,1)"}));
    // The rock is neither toucher, and the answer is then Toucher1.
    EXPECT_EQ(names(GetTouchEventAnotherToucher().getGoal(&third, t.get())), (Names{"Knight(1,1)"}));
    EXPECT_EQ(names(GetTouchEventAnotherToucherFloor().getGoal(&owner, t.get())), (Names{"Floor(2,1)"}));

    DeadEvent dead;
    dead.WhoDead = &other;
    dead.Changer = &owner;
    EXPECT_EQ(names(GetWhoDead().getGoal(&owner, &dead)), (Names{"Slime(2,1)"}));
    EXPECT_EQ(names(GetDeadEventKiller().getGoal(&owner, &dead)), (Names{"Knight(1,1)"}));
    dead.Changer = &floorAt(0, 0);  // not a piece
    EXPECT_TRUE(GetDeadEventKiller().getGoal(&owner, &dead).empty());

    PutCardEvent put;
    put.PutWho = &owner;
    put.Position = {2, 1};
    EXPECT_EQ(names(GetPutCardWho().getGoal(&owner, &put)), (Names{"Knight(1,1)"}));
    EXPECT_TRUE(GetPutCardEvent_PutOnWhat().getGoal(&owner, &put).empty());
    put.PutOnWhat = &other;
    EXPECT_EQ(names(GetPutCardEvent_PutOnWhat().getGoal(&owner, &put)), (Names{"Slime(2,1)"}));

    GetPutOrMoveEventDestGrid dest;
    EXPECT_EQ(names(dest.getGoal(&owner, &put)), (Names{"Floor(2,1)"}));
    EXPECT_EQ(names(dest.getGoal(&owner, t.get())), (Names{"Floor(2,1)"}));
    // From here the piece on the destination is returned instead of its floor, so (4,4), where
    // nothing stands, gives an empty result.
    dest.getWhatThing = GetPutOrMoveEventDestGrid::GetWhat::NotFloor;
    EXPECT_EQ(names(dest.getGoal(&owner, &put)), (Names{"Slime(2,1)"}));
    put.Position = {4, 4};
    EXPECT_TRUE(dest.getGoal(&owner, &put).empty());
    TurnEndEvent other_record;
    EXPECT_TRUE(dest.getGoal(&owner, &other_record).empty());

    EnterBattleFieldEvent entered;
    entered.Who = &third;
    EXPECT_EQ(names(GetWhoEnterBattleField().getGoal(&owner, &entered)), (Names{"Rock(3,1)"}));
    BackToStageDeckEventData back;
    back.Who = &other;
    EXPECT_EQ(names(GetWhoBackToStageDeck().getGoal(&owner, &back)), (Names{"Slime(2,1)"}));
    NatureDownPassEvent pass;
    pass.Who = &owner;
    pass.PassWho = &other;
    NatureDownPassEventGoalGetter passed;
    EXPECT_EQ(names(passed.getGoal(&owner, &pass)), (Names{"Slime(2,1)"}));
    passed.isPassOrBePassed = true;
    EXPECT_EQ(names(passed.getGoal(&owner, &pass)), (Names{"Knight(1,1)"}));
    NotFloorFly fly(&owner, {1, 1}, Directions::Right);
    EXPECT_TRUE(GetNewNotFloorFlyToucheder().getGoal(&owner, &fly).empty());
    // Of several touched pieces the last in the list is returned, here the rock.
    fly.FlyToucheders = {&other, &third};
    EXPECT_EQ(names(GetNewNotFloorFlyToucheder().getGoal(&owner, &fly)), (Names{"Rock(3,1)"}));

    AttackEvent attack;
    attack.addBeAttacker(&other);
    attack.addBeAttacker(&third);
    // A destroyed piece is left out although the record still lists it.
    third.isThisDestroyed = true;
    EXPECT_EQ(names(GetAttackeder().getGoal(&owner, &attack)), (Names{"Slime(2,1)"}));

    // A record of another kind: nothing, with the warning.
    log::LogCapture capture;
    EXPECT_TRUE(GetWhoDead().getGoal(&owner, &put).empty());
    EXPECT_TRUE(capture.contains(log::Level::Warning, "GetWhoDead    EventDataisNull"));
}

TEST_F(GoalGetterTest, TheOtherPartyOfAMoveCost) {
    NotFloor& mover = place("Knight", 1, 1);
    NotFloor& onDest = place("Slime", 2, 1);
    NotFloor& third = place("Rock", 3, 1);
    CalculateMoveEnergyCostData cost;
    cost.WhoMove = &mover;
    cost.FromFloor = &floorAt(1, 1);
    cost.DestFloor = &floorAt(2, 1);
    GetCalculateMoveEnergy_Another another;
    EXPECT_EQ(names(another.getGoal(&mover, &cost)), (Names{"Slime(2,1)"}));
    EXPECT_EQ(names(another.getGoal(&onDest, &cost)), (Names{"Knight(1,1)"}));
    // Unlike the touch getter, which falls back to Toucher1, this one gives nothing to an owner
    // who is neither party.
    EXPECT_TRUE(another.getGoal(&third, &cost).empty());
    cost.DestFloor = &floorAt(4, 4);  // an empty floor
    EXPECT_TRUE(another.getGoal(&mover, &cost).empty());
}

TEST_F(GoalGetterTest, NeighboursAndLines) {
    NotFloor& owner = place("Knight", 0, 3);
    place("Slime", 1, 3);
    GetLeftRight sides;
    // Nothing left of column 0; right: the piece, then the floor.
    EXPECT_EQ(names(sides.getGoal(&owner, nullptr)), (Names{"Slime(1,3)", "Floor(1,3)"}));

    GetGridObjectByColumnOrRow column;
    column.isByColumnOrRow = true;
    // Both bounds are inclusive, so 1 to 1 selects column 1 alone.
    column.minOrder = 1;
    column.maxOrder = 1;
    EXPECT_EQ(names(column.getGoal(&owner, nullptr)), (Names{"Slime(1,3)"}));
    column.isFloorOrNotFloor = true;
    const GridObjectList floors = column.getGoal(&owner, nullptr);
    ASSERT_EQ(floors.size(), 8u);
    EXPECT_EQ(nameOf(floors.front().get()), "Floor(1,0)");
    EXPECT_EQ(nameOf(floors.back().get()), "Floor(1,7)");

    GetGridObjectByColumnOrRow rows;
    rows.isFloorOrNotFloor = true;
    // Rows are the default. The numbers are grid rows, not distances from the owner, who stands in
    // row 3.
    rows.minOrder = 6;
    rows.maxOrder = 7;
    const GridObjectList twoRows = rows.getGoal(&owner, nullptr);
    ASSERT_EQ(twoRows.size(), 12u);
    EXPECT_EQ(nameOf(twoRows[0].get()), "Floor(0,6)");
    EXPECT_EQ(nameOf(twoRows[6].get()), "Floor(0,7)");
    // One whole row is now drawn from the range, giving six floors. Over 30 even draws, missing
    // row 6 or row 7 has a chance of 2 in 2 to the power 30.
    rows.isRandom = true;
    std::set<int> drawn;
    for (int i = 0; i < 30; ++i) {
        const GridObjectList one = rows.getGoal(&owner, nullptr);
        ASSERT_EQ(one.size(), 6u);
        drawn.insert(one[0]->GridPosition().y);
    }
    EXPECT_EQ(drawn, (std::set<int>{6, 7}));
}

TEST_F(GoalGetterTest, AnOwnerOfTheWrongKindIsAnError) {
    GetLeftRight sides;
    // A null owner raises an error that names the getter, whereas a record of the wrong kind gives
    // an empty list.
    EXPECT_NE(errorOf([&] { sides.getGoal(nullptr, nullptr); }).find("GetLeftRight"), std::string::npos);
    GetAroundGoalGetter around;
    // "(no error)" is what errorOf reports when nothing was raised, so any error message passes
    // here.
    EXPECT_NE(errorOf([&] { around.getGoal(nullptr, nullptr); }), "(no error)");
}

}  // namespace
}  // namespace cg::test
