/*
 * Checks the conditions that decide whether an ability reacts to an event. Each takes the
 * ability's owner and an event record through isOk(): some compare the owner with a field of the
 * record, others read only the owner's state or the battle's random generator. The tests fill
 * records by hand and call the conditions directly, with no event sent through a notifier.
 * isAllOK() combines a list of conditions, and the last test covers the related filter on an
 * event's goals.
 */
#include <gtest/gtest.h>

#include <functional>

#include "abilities/event_conditions/calculate_move_energy_cost_is_belong_to_move.h"
#include "abilities/event_conditions/calculate_move_energy_cost_is_belong_to_on_dest_floor.h"
#include "abilities/event_conditions/calculate_put_energy_cost_is_belong_to_on_dest_floor.h"
#include "abilities/event_conditions/calculate_put_energy_cost_is_belong_to_will_put.h"
#include "abilities/event_conditions/dead_event_condition.h"
#include "abilities/event_conditions/estimate_belong_to_value.h"
#include "abilities/event_conditions/event_condition_put_event.h"
#include "abilities/event_conditions/is_belong_to_attack.h"
#include "abilities/event_conditions/is_belong_to_be_put_card.h"
#include "abilities/event_conditions/is_belong_to_enter_battle_field.h"
#include "abilities/event_conditions/is_belong_to_grid_move.h"
#include "abilities/event_conditions/is_belong_to_grid_position_equal.h"
#include "abilities/event_conditions/is_belong_to_in_battle_field.h"
#include "abilities/event_conditions/is_belong_to_level_up.h"
#include "abilities/event_conditions/is_belong_to_nature_down_pass.h"
#include "abilities/event_conditions/is_belong_to_not_floor_fly_touch.h"
#include "abilities/event_conditions/is_belong_to_stay_turn_count_equal.h"
#include "abilities/event_conditions/is_belong_to_touch_or_be_touched.h"
#include "abilities/event_conditions/is_click_belong_to.h"
#include "abilities/event_conditions/is_collect_event_collector_is_belong_to.h"
#include "abilities/event_conditions/is_goal_getter_result_exist.h"
#include "abilities/event_conditions/is_not_floor_create_position_equal_belong_to_floor.h"
#include "abilities/event_conditions/is_number_data_change.h"
#include "abilities/event_conditions/is_touch_event_contains_belong_to_condition.h"
#include "abilities/event_conditions/percent_condition.h"
#include "abilities/event_conditions/put_event_put_on_what_tags_have.h"
#include "abilities/event_conditions/select_whitch_put_type.h"
#include "abilities/event_conditions/toucher_condition_of_touch_event.h"
#include "abilities/event_goal_conditions/is_same_column_with_belong_to.h"
#include "abilities/filters/not_floor_filter.h"
#include "abilities/goals/get_touch_event_toucher.h"
#include "battle/events/event_records.h"
#include "platform/log.h"
#include "predicate_board.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

using EventConditionTest = PredicateBoardTest;

// A condition with a fixed verdict that counts how often it was asked.
class Fixed : public EventCondition {
  public:
    explicit Fixed(bool verdict) : verdict_(verdict) {}
    bool isOk(Entity*, EventData*) const override {
        ++asked;
        return verdict_;
    }
    // Mutable because isOk() is const and still has to count its calls.
    mutable int asked = 0;

  private:
    bool verdict_;
};

TEST_F(EventConditionTest, AllOkStopsAtTheFirstFalseAndAnEmptyListHolds) {
    NotFloor& owner = place("Knight", 0, 1);
    EXPECT_TRUE(EventCondition::isAllOK({}, &owner, nullptr));
    auto yes = std::make_shared<Fixed>(true);
    auto no = std::make_shared<Fixed>(false);
    auto never = std::make_shared<Fixed>(true);
    // The second condition already decides the result, so the third must not be asked; its count
    // of 0 below proves the early stop.
    EXPECT_FALSE(EventCondition::isAllOK({yes, no, never}, &owner, nullptr));
    EXPECT_EQ(yes->asked, 1);
    EXPECT_EQ(never->asked, 0);
    // The same instance may stand in a list twice.
    EXPECT_TRUE(EventCondition::isAllOK({yes, yes}, &owner, nullptr));
}

TEST_F(EventConditionTest, AMissingEntryIsWarnedAboutAndAnError) {
    NotFloor& owner = place("Knight", 0, 1);
    log::LogCapture capture;
    // The null entry follows a true condition on purpose, since after a false one the loop would
    // stop before reaching it. Here a null entry is an error, while a list of piece conditions
    // skips it.
    const std::string error = errorOf([&] {
        EventCondition::isAllOK({std::make_shared<Fixed>(true), nullptr}, &owner, nullptr);
    });
    // The exception and the warning carry the same text, led by the owner's object name.
    EXPECT_EQ(error, owner.gameObject().name() + " condition==null ");
    EXPECT_TRUE(capture.contains(log::Level::Warning, owner.gameObject().name() + " condition==null "));
}

// One row of the table below: a condition and a factory for records, so that the same checks can
// run with the owner and with another piece in the field the condition reads.
struct OwnerCase {
    const char* name;
    std::shared_ptr<EventCondition> condition;
    // A record naming `who` where the condition looks.
    std::function<std::unique_ptr<EventData>(NotFloor& who)> record;
};

// Turns a function that fills a record of type R into a factory that returns the record as plain
// EventData, so records of different types fit into one table.
template <typename R>
std::function<std::unique_ptr<EventData>(NotFloor&)> recordWith(std::function<void(R&, NotFloor&)> fill) {
    // The filling function is captured by value, because the factory outlives this call and a
    // reference to the parameter would dangle.
    return [fill](NotFloor& who) {
        auto r = std::make_unique<R>();
        fill(*r, who);
        return std::unique_ptr<EventData>(std::move(r));
    };
}

TEST_F(EventConditionTest, EachIsTheOwnerConditionLooksAtItsRecordField) {
    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& other = place("Slime", 3, 2);
    Floor& ownersFloor = floorAt(2, 2);
    auto isPass = std::make_shared<IsBelongToNatureDownPass>();
    // The flag picks the side to compare: set, the condition reads the falling piece in Who; left
    // at its default, as in a later row, it reads PassWho.
    isPass->isPassOrBePassed = true;
    auto isToucher = std::make_shared<IsBelongToTouchOrBeTouched>();
    // The same kind of switch: set, it reads Toucher1, and at its default Toucher2.
    isToucher->isBelongToToucherOrBeToucheder = true;
    // Most rows put the piece itself into the record. The two destination rows use the floor under
    // it instead, so there the condition asks whether the owner stands on the destination cell.
    const std::vector<OwnerCase> cases = {
        {"CalculateMoveEnergyCost_IsBelongToMove", std::make_shared<CalculateMoveEnergyCost_IsBelongToMove>(),
         recordWith<CalculateMoveEnergyCostData>([](auto& r, NotFloor& who) { r.WhoMove = &who; })},
        {"CalculateMoveEnergyCost_IsBelongToOnDestFloor",
         std::make_shared<CalculateMoveEnergyCost_IsBelongToOnDestFloor>(),
         recordWith<CalculateMoveEnergyCostData>(
             [](auto& r, NotFloor& who) { r.DestFloor = who.CurrrentFloor(); })},
        {"CalculatePutEnergyCost_IsBelongToOnDestFloor",
         std::make_shared<CalculatePutEnergyCost_IsBelongToOnDestFloor>(),
         recordWith<CalculatePutEnergyCostData>(
             [](auto& r, NotFloor& who) { r.Dest = who.CurrrentFloor(); })},
        {"CalculatePutEnergyCost_IsBelongToWillPut",
         std::make_shared<CalculatePutEnergyCost_IsBelongToWillPut>(),
         recordWith<CalculatePutEnergyCostData>([](auto& r, NotFloor& who) { r.PutWho = &who; })},
        {"DeadEventCondition", std::make_shared<DeadEventCondition>(),
         recordWith<DeadEvent>([](auto& r, NotFloor& who) { r.WhoDead = &who; })},
        {"IsBelongToAttack", std::make_shared<IsBelongToAttack>(),
         recordWith<AttackEvent>([](auto& r, NotFloor& who) { r.Attacker = &who; })},
        {"IsBelongToBePutCard", std::make_shared<IsBelongToBePutCard>(),
         recordWith<PutCardEvent>([](auto& r, NotFloor& who) { r.PutWho = &who; })},
        {"IsBelongToEnterBattleField", std::make_shared<IsBelongToEnterBattleField>(),
         recordWith<EnterBattleFieldEvent>([](auto& r, NotFloor& who) { r.Who = &who; })},
        {"IsBelongToGridMove", std::make_shared<IsBelongToGridMove>(),
         recordWith<GridMoveEvent>([](auto& r, NotFloor& who) { r.WhoMove = &who; })},
        {"IsBelongToLevelUp", std::make_shared<IsBelongToLevelUp>(),
         recordWith<LevelUpEvent>([](auto& r, NotFloor& who) { r.Who = &who; })},
        {"IsBelongToNatureDownPass, the falling piece", isPass,
         recordWith<NatureDownPassEvent>([](auto& r, NotFloor& who) { r.Who = &who; })},
        {"IsBelongToNatureDownPass, the passed piece", std::make_shared<IsBelongToNatureDownPass>(),
         recordWith<NatureDownPassEvent>([](auto& r, NotFloor& who) { r.PassWho = &who; })},
        {"IsBelongToNotFloorFlyTouch", std::make_shared<IsBelongToNotFloorFlyTouch>(),
         recordWith<NotFloorFly>([](auto& r, NotFloor& who) { r.Who = &who; })},
        {"IsBelongToTouchOrBeTouched, the toucher", isToucher,
         recordWith<TouchEvent>([](auto& r, NotFloor& who) { r.Toucher1 = &who; })},
        {"IsBelongToTouchOrBeTouched, the touched", std::make_shared<IsBelongToTouchOrBeTouched>(),
         recordWith<TouchEvent>([](auto& r, NotFloor& who) { r.Toucher2 = &who; })},
        {"IsClickBelongTo", std::make_shared<IsClickBelongTo>(),
         recordWith<ClickEvent>([](auto& r, NotFloor& who) { r.Clickeder = &who; })},
        {"IsCollectEventCollectorIsBelongTo", std::make_shared<IsCollectEventCollectorIsBelongTo>(),
         recordWith<CollectNotFloorEvent>([](auto& r, NotFloor& who) { r.Collector = &who; })},
    };
    // Each row goes through four cases: the owner in the field, another piece in it, a record of a
    // different type, and no record.
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary that owns the record lives until the end of the whole expression, so the
        // raw pointer stays valid during the call.
        EXPECT_TRUE(c.condition->isOk(&owner, c.record(owner).get()));
        // The other piece stands in another column, so this also fails for the rows that compare
        // floors.
        EXPECT_FALSE(c.condition->isOk(&owner, c.record(other).get()));
        // A record of another kind: false, with the warning.
        log::LogCapture capture;
        TurnBeginEvent wrong;
        EXPECT_FALSE(c.condition->isOk(&owner, &wrong));
        EXPECT_FALSE(c.condition->isOk(&owner, nullptr));
        // The wrong type and the null record warn once each. The capture is created anew for every
        // row, so warnings from earlier rows are not counted.
        EXPECT_EQ(capture.messages(log::Level::Warning).size(), 2u);
        EXPECT_TRUE(capture.contains(log::Level::Warning, "    EventDataisNull"));
    }
    // The floor's ability notices a piece entering on it.
    IsNotFloorCreatePositionEqualBelongToFloor onMyCell;
    EnterBattleFieldEvent entered;
    entered.Who = &owner;
    EXPECT_TRUE(onMyCell.isOk(&ownersFloor, &entered));
    // The Slime stands at (3,2) and the ability's floor lies at (2,2), so its entry is refused.
    entered.Who = &other;
    EXPECT_FALSE(onMyCell.isOk(&ownersFloor, &entered));
}

TEST_F(EventConditionTest, TheWarningNamesTheConditionsAsset) {
    NotFloor& owner = place("Knight", 2, 2);
    DeadEventCondition condition;
    // The asset name leads the warning, which tells an author which of many conditions got a
    // record of the wrong type.
    condition.prefabName = "WhenIDie";
    log::LogCapture capture;
    TurnEndEvent wrong;
    EXPECT_FALSE(condition.isOk(&owner, &wrong));
    EXPECT_EQ(capture.messages(log::Level::Warning),
              (std::vector<std::string>{"WhenIDie    EventDataisNull"}));
}

TEST_F(EventConditionTest, NumberChangesCountOnlyForTheOwnerInTheirDirection) {
    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& other = place("Slime", 3, 2);
    struct Case {
        bool up;
        int from;
        int to;
        DataChangeTypes type;
        bool expected;
    };
    // An unchanged value, 5 to 5, counts in neither direction. The last row rises from 5 to 6 but
    // is refused because its change type is not the one the condition looks for by default.
    const Case cases[] = {
        {true, 5, 5, DataChangeTypes::Power, false},  {true, 5, 4, DataChangeTypes::Power, false},
        {true, 5, 6, DataChangeTypes::Power, true},   {false, 5, 4, DataChangeTypes::Power, true},
        {false, 5, 5, DataChangeTypes::Power, false}, {true, 5, 6, DataChangeTypes::RecoverPower, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        IsNumberDataChange condition;
        condition.isUpOrDown = c.up;
        DataChangeEvent record;
        record.ChangeType = c.type;
        record.OriValue = c.from;
        record.FreshValue = c.to;
        record.OfWho = &owner;
        EXPECT_EQ(condition.isOk(&owner, &record), c.expected);
        // The same change on another piece is refused in every row, even where direction and type
        // fit.
        record.OfWho = &other;
        EXPECT_FALSE(condition.isOk(&owner, &record));
    }
}

TEST_F(EventConditionTest, PercentDrawsFromTheBattleGenerator) {
    NotFloor& owner = place("Knight", 2, 2);
    // Left at its default percentage, this one must never succeed.
    PercentCondition never;
    PercentCondition always;
    always.percent = 100;
    // Takes its chance from the owner's extraValue, which is 0 here, so the percent of 100 set
    // below must have no effect.
    PercentCondition byExtra;
    byExtra.isPercentEqualExtraValue = true;
    byExtra.percent = 100;  // not read
    owner.extraValue = 0;
    int half = 0;
    PercentCondition even;
    even.percent = 50;
    // Of 200 draws at 50 percent about 100 should succeed, with a standard deviation near 7. The
    // bounds of 50 and 150 lie about seven deviations away, so chance alone will hardly break the
    // test.
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(never.isOk(&owner, nullptr));
        EXPECT_TRUE(always.isOk(&owner, nullptr));
        EXPECT_FALSE(byExtra.isOk(&owner, nullptr));
        half += even.isOk(&owner, nullptr) ? 1 : 0;
    }
    EXPECT_GT(half, 50);
    EXPECT_LT(half, 150);
    // The same seed gives the same draws.
    auto draws = [&] {
        // Reseeding the battle's generator makes the next ten draws repeatable. If the condition
        // drew from another source, the two lists compared below would differ.
        sc().RandomValueGenerator().reseed(3);
        std::vector<bool> out;
        for (int i = 0; i < 10; ++i) out.push_back(even.isOk(&owner, nullptr));
        return out;
    };
    EXPECT_EQ(draws(), draws());
    // Only a piece has an extra value.
    EXPECT_NE(errorOf([&] { byExtra.isOk(&floorAt(0, 0), nullptr); }), "(no error)");
}

TEST_F(EventConditionTest, ToucherPairsMatchInEitherOrder) {
    // Each piece gets a single tag, so it can satisfy one of the two filters at most.
    NotFloor& food = piece("Rock", 1, 1, {NotFloorTags::Food});
    NotFloor& role = piece("Knight", 1, 2, {NotFloorTags::Role});
    NotFloor& other = piece("Slime", 1, 3, {NotFloorTags::Building});
    // Builds a filter that accepts pieces with the given tag. Each call makes a new object, so
    // changing isSetNOT on one leaves the others alone.
    auto tagged = [](NotFloorTags tag) {
        auto f = std::make_shared<NotFloorFilter>();
        f->tags = {tag};
        return f;
    };
    ToucherConditionOfTouchEvent pair;
    // Each side of the pair is a list of filters that one toucher has to meet, while the other
    // toucher meets the other list.
    pair.condition1 = {tagged(NotFloorTags::Food)};
    pair.condition2 = {tagged(NotFloorTags::Role)};
    auto touch = [](NotFloor& a, NotFloor& b) {
        auto r = std::make_unique<TouchEvent>();
        r->Toucher1 = &a;
        r->Toucher2 = &b;
        return r;
    };
    // The pair condition looks only at the two touchers, so it needs no owner.
    EXPECT_TRUE(pair.isOk(nullptr, touch(food, role).get()));
    EXPECT_TRUE(pair.isOk(nullptr, touch(role, food).get()));
    // One matching side is not enough, whether it is the food here or the role in the next line.
    EXPECT_FALSE(pair.isOk(nullptr, touch(food, other).get()));
    EXPECT_FALSE(pair.isOk(nullptr, touch(other, role).get()));
    // Both pieces meet the first list and neither meets the second, so two foods are no pair.
    EXPECT_FALSE(pair.isOk(nullptr, touch(food, food).get()));

    // The owner among the touchers, and a filter on the other one whose isSetNOT is not applied.
    IsTouchEventContainsBelongToCondition contains;
    // Without a filter it is enough that the owner is one of the two touchers, on either side.
    EXPECT_TRUE(contains.isOk(&role, touch(food, role).get()));
    EXPECT_FALSE(contains.isOk(&other, touch(food, role).get()));
    contains.eventFilter = tagged(NotFloorTags::Food);
    contains.eventFilter->isSetNOT = true;
    // The owner is the role, so the filter is applied to the food and matches. Had isSetNOT been
    // applied, the result would be false.
    EXPECT_TRUE(contains.isOk(&role, touch(food, role).get()));
    EXPECT_FALSE(contains.isOk(&food, touch(food, role).get()));  // the other one is not Food
}

TEST_F(EventConditionTest, PutsByTypeAndByWhatTheyLandOn) {
    NotFloor& card = place("Knight", 0, 0);
    NotFloor& base = piece("Rock", 1, 1, {NotFloorTags::Base});
    PutCardEvent put;
    put.PutWho = &card;
    // The record says the card was dragged, so the condition set to Drag accepts it and the one
    // set to Click refuses it.
    put.PutCardType = PutCardTypes::Drag;
    EventCondition_PutEvent byType;
    byType.putCardTypeCondition = PutCardTypes::Drag;
    SelectWhitchPutType select;
    select.putCardTypeCondition = PutCardTypes::Click;
    EXPECT_TRUE(byType.isOk(&card, &put));
    EXPECT_FALSE(select.isOk(&card, &put));

    PutEvent_PutOnWhat_TagsHave onBase;
    onBase.tag = NotFloorTags::Base;
    EXPECT_FALSE(onBase.isOk(&card, &put));  // put on nothing
    // Only the target changes between the two checks, so the tag of the piece put upon decides.
    // The card's own tags play no part.
    put.PutOnWhat = &base;
    EXPECT_TRUE(onBase.isOk(&card, &put));
    onBase.tag = NotFloorTags::Food;
    EXPECT_FALSE(onBase.isOk(&card, &put));
}

TEST_F(EventConditionTest, OwnerStateConditionsIgnoreTheRecord) {
    // Column 2 and row 5 differ, so a condition that read the wrong coordinate would give the
    // opposite answer in the checks below.
    NotFloor& owner = place("Knight", 2, 5);
    owner.setPower(4);
    // A record none of these conditions read. It is passed in one call and null in the others, to
    // show that neither matters.
    TurnEndEvent any;

    IsBelongToGridPositionEqual column;
    column.isEstimateXOrY = true;
    column.equalHowMany = 2;
    // With the flag at its default the row is compared: 5 against 2 fails.
    IsBelongToGridPositionEqual row;
    row.equalHowMany = 2;
    EXPECT_TRUE(column.isOk(&owner, &any));
    EXPECT_FALSE(row.isOk(&owner, nullptr));

    // The default location is the battlefield, as the check on the owner shows; the other two
    // conditions name theirs.
    IsBelongToInBattleField onField;
    IsBelongToInBattleField inHand;
    inHand.location = NotFloorLocations::CardsPanel;
    IsBelongToInBattleField inPile;
    inPile.location = NotFloorLocations::WillDraw;
    NotFloor& handCard = card("Knight", 1);
    EXPECT_TRUE(onField.isOk(&owner, nullptr));
    EXPECT_FALSE(inHand.isOk(&owner, nullptr));
    EXPECT_TRUE(inHand.isOk(&handCard, nullptr));
    EXPECT_FALSE(onField.isOk(&handCard, nullptr));
    EXPECT_FALSE(inPile.isOk(&handCard, nullptr));
    // A floor is refused although it is part of the board, since the condition is about where a
    // piece is.
    EXPECT_FALSE(onField.isOk(&floorAt(0, 0), nullptr));

    IsBelongToStayTurnCountEqual stay;
    // The turn counts form a set of exact values, not a range: 3 is accepted, while 2 is refused
    // although it lies between 1 and 3.
    stay.turnCounts = {1, 3};
    // The count is kept on the card's location, so the test sets it there.
    handCard.location()->stayTurnCount = 3;
    EXPECT_TRUE(stay.isOk(&handCard, nullptr));
    handCard.location()->stayTurnCount = 2;
    EXPECT_FALSE(stay.isOk(&handCard, nullptr));

    struct Case {
        EstimateNumberSymbols symbol;
        const char* target;
        bool expected;
    };
    // With a power of 4, 4 >= 4 holds and 4 > 4 does not. 4 < 4.5 holds only if the target keeps
    // its fraction; cut down to 4, it would fail.
    for (const Case& c : {Case{EstimateNumberSymbols::BiggerEqual, "4", true},
                          Case{EstimateNumberSymbols::Bigger, "4", false},
                          Case{EstimateNumberSymbols::Lesser, "4.5", true}}) {
        EstimateBelongToValue value;
        value.propertyName = "Power";
        value.estimateNumberSymbol = c.symbol;
        value.targetValue = c.target;
        EXPECT_EQ(value.isOk(&owner, nullptr), c.expected) << c.target;
    }
    // An unknown property is an error here, while CommonCondition answers the same case with
    // false.
    EstimateBelongToValue missing;
    missing.propertyName = "Nope";
    EXPECT_EQ(errorOf([&] { missing.isOk(&owner, nullptr); }), "未找到属性 Nope");
    EstimateBelongToValue badTarget;
    badTarget.propertyName = "Power";
    // The property is valid this time, so the error comes from a target text that is not a number.
    badTarget.targetValue = "many";
    EXPECT_NE(errorOf([&] { badTarget.isOk(&owner, nullptr); }).find("不是数字"), std::string::npos);
}

TEST_F(EventConditionTest, AGoalGetterResultMustExist) {
    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& other = place("Slime", 2, 3);
    IsGoalGetterResultExist exists;
    // With no getter set there is nothing to ask, which is an error and not a false verdict.
    EXPECT_NE(errorOf([&] { exists.isOk(&owner, nullptr); }), "(no error)");
    exists.goalGetterIns = make<GetTouchEventToucher>();
    TouchEvent touch;
    // Both touchers are still empty, so the getter finds nothing and the condition is false.
    EXPECT_FALSE(exists.isOk(&owner, &touch));
    // One toucher is enough for a result, even when it is the second.
    touch.Toucher2 = &other;
    EXPECT_TRUE(exists.isOk(&owner, &touch));
}

TEST_F(EventConditionTest, SameColumnAsTheOwnerAndItsInversion) {
    NotFloor& owner = place("Knight", 2, 2);
    NotFloor& above = place("Slime", 2, 5);
    NotFloor& beside = place("Rock", 3, 2);
    // The piece to be dropped comes first and a floor comes last, so the result shows that the
    // input order is kept and that floors are judged by column too.
    const GridObjectList list{Weak<GridObject>(&beside), Weak<GridObject>(&above),
                              Weak<GridObject>(&floorAt(2, 0))};
    auto sameColumn = make<IsSameColumnWithBelongTo>();
    EXPECT_EQ(names(sameColumn->filt(list, &owner, nullptr)),
              (std::vector<std::string>{"Slime(2,5)", "Floor(2,0)"}));
    sameColumn->isSetNOT = true;
    // The inversion is checked through the static filt() over a list of conditions. It leaves just
    // the Rock in column 3, the one object that the plain condition dropped.
    EXPECT_EQ(names(EventGoalCondition::filt({sameColumn}, list, &owner, nullptr)),
              (std::vector<std::string>{"Rock(3,2)"}));
}

}  // namespace
}  // namespace cg::test
