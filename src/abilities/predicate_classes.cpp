/*
 * Gathers the predicate and goal getter classes into the class registry with one explicit call.
 * The classes come in five groups: conditions, event conditions, event goal conditions, filters
 * and goal getters, each from its own directory. The same function also installs the hook through
 * which item strategies use the Filter and Condition classes, so a program that registers these
 * classes gets working item checks with them. No objects are created here; only the static class
 * tables are handed over.
 */
#include "abilities/predicate_classes.h"

#include "abilities/conditions/common_condition.h"
#include "abilities/conditions/condition.h"
#include "abilities/conditions/condition_random_value.h"
#include "abilities/conditions/filt_grid_object_by_x_or_y.h"
#include "abilities/event_conditions/calculate_move_energy_cost_is_belong_to_move.h"
#include "abilities/event_conditions/calculate_move_energy_cost_is_belong_to_on_dest_floor.h"
#include "abilities/event_conditions/calculate_put_energy_cost_is_belong_to_on_dest_floor.h"
#include "abilities/event_conditions/calculate_put_energy_cost_is_belong_to_will_put.h"
#include "abilities/event_conditions/dead_event_condition.h"
#include "abilities/event_conditions/estimate_belong_to_value.h"
#include "abilities/event_conditions/event_condition.h"
#include "abilities/event_conditions/event_condition_put_event.h"
#include "abilities/event_conditions/is_belong_to_attack.h"
#include "abilities/event_conditions/is_belong_to_be_put_card.h"
#include "abilities/event_conditions/is_belong_to_enter_battle_field.h"
#include "abilities/event_conditions/is_belong_to_grid_move.h"
#include "abilities/event_conditions/is_belong_to_grid_position_equal.h"
#include "abilities/event_conditions/is_belong_to_in_battle_field.h"
#include "abilities/event_conditions/is_belong_to_is_event_fly_ui.h"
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
#include "abilities/event_goal_conditions/event_goal_condition.h"
#include "abilities/event_goal_conditions/is_same_column_with_belong_to.h"
#include "abilities/filters/filt_empty_and_base_prop_floor.h"
#include "abilities/filters/filt_empty_floor.h"
#include "abilities/filters/filter.h"
#include "abilities/filters/floor_filter.h"
#include "abilities/filters/no_filter.h"
#include "abilities/filters/not_floor_filter.h"
#include "abilities/goals/get_around_goal_getter.h"
#include "abilities/goals/get_attackeder.h"
#include "abilities/goals/get_calculate_move_energy_another.h"
#include "abilities/goals/get_card_same_x_floors.h"
#include "abilities/goals/get_cards.h"
#include "abilities/goals/get_create_grid_object_event_ins.h"
#include "abilities/goals/get_dead_event_killer.h"
#include "abilities/goals/get_grid_object_by_column_or_row.h"
#include "abilities/goals/get_grid_object_if_belong_to_in_hand.h"
#include "abilities/goals/get_left_right.h"
#include "abilities/goals/get_new_not_floor_fly_toucheder.h"
#include "abilities/goals/get_put_card_event_put_on_what.h"
#include "abilities/goals/get_put_card_who.h"
#include "abilities/goals/get_put_or_move_event_dest_grid.h"
#include "abilities/goals/get_same_x_card.h"
#include "abilities/goals/get_touch_event_another_toucher.h"
#include "abilities/goals/get_touch_event_another_toucher_floor.h"
#include "abilities/goals/get_touch_event_toucher.h"
#include "abilities/goals/get_who_back_to_stage_deck.h"
#include "abilities/goals/get_who_dead.h"
#include "abilities/goals/get_who_enter_battle_field.h"
#include "abilities/goals/goal_getter.h"
#include "abilities/goals/goal_getter_get_by_directions.h"
#include "abilities/goals/nature_down_pass_event_goal_getter.h"
#include "abilities/item_strategy_conditions.h"

namespace cg {

// Nothing here finds classes by itself: a new predicate or getter needs its include above and an
// add line below. The add lines follow the order of the includes, so the two lists can be compared
// side by side; item_strategy_conditions.h is the one include that brings a function instead of a
// class. Calling this again would store the same hook but add each class to the registry a second
// time.
void registerPredicateClasses(ClassRegistry& registry) {
    // The item strategies judge their authored filter and conditions through these classes.
    installItemStrategyConditions();
    // Conditions judge an object without needing an event. The base class Condition is listed
    // along with the specific kinds; it is the type that itemPassesStrategyConditions requires of
    // each entry in filtConditions.
    registry.add(CommonCondition::staticClass());
    registry.add(Condition::staticClass());
    registry.add(Condition_RandomValue::staticClass());
    registry.add(FiltGridObjectByXOrY::staticClass());
    // Event conditions judge an event record together with the object that owns the ability.
    // ListenAndDo, for example, passes its conditions, its belongTo and the announced record to
    // EventCondition::isAllOK and runs its callbacks only when that holds.
    registry.add(CalculateMoveEnergyCost_IsBelongToMove::staticClass());
    registry.add(CalculateMoveEnergyCost_IsBelongToOnDestFloor::staticClass());
    registry.add(CalculatePutEnergyCost_IsBelongToOnDestFloor::staticClass());
    registry.add(CalculatePutEnergyCost_IsBelongToWillPut::staticClass());
    registry.add(DeadEventCondition::staticClass());
    registry.add(EstimateBelongToValue::staticClass());
    registry.add(EventCondition::staticClass());
    registry.add(EventCondition_PutEvent::staticClass());
    registry.add(IsBelongToAttack::staticClass());
    registry.add(IsBelongToBePutCard::staticClass());
    registry.add(IsBelongToEnterBattleField::staticClass());
    registry.add(IsBelongToGridMove::staticClass());
    registry.add(IsBelongToGridPositionEqual::staticClass());
    registry.add(IsBelongToInBattleField::staticClass());
    registry.add(IsBelongToIsEventFlyUI::staticClass());
    registry.add(IsBelongToLevelUp::staticClass());
    registry.add(IsBelongToNatureDownPass::staticClass());
    registry.add(IsBelongToNotFloorFlyTouch::staticClass());
    registry.add(IsBelongToStayTurnCountEqual::staticClass());
    registry.add(IsBelongToTouchOrBeTouched::staticClass());
    registry.add(IsClickBelongTo::staticClass());
    registry.add(IsCollectEventCollectorIsBelongTo::staticClass());
    registry.add(IsGoalGetterResultExist::staticClass());
    registry.add(IsNotFloorCreatePositionEqualBelongToFloor::staticClass());
    registry.add(IsNumberDataChange::staticClass());
    registry.add(IsTouchEventContainsBelongToCondition::staticClass());
    registry.add(PercentCondition::staticClass());
    registry.add(PutEvent_PutOnWhat_TagsHave::staticClass());
    registry.add(SelectWhitchPutType::staticClass());
    registry.add(ToucherConditionOfTouchEvent::staticClass());
    // Event goal conditions belong to the getter pipeline: a GoalGetter keeps them in
    // eventGoalConditions, and getGoal applies them before the filter and the plain conditions.
    registry.add(EventGoalCondition::staticClass());
    registry.add(IsSameColumnWithBelongTo::staticClass());
    // Filters are used in two places: as a getter's goalGetterFilter and as an item strategy's
    // dataFilter. The strategy accepts only a class that derives from Filter and throws for
    // another one, so a new filter kind must keep that base.
    registry.add(FiltEmptyAndBasePropFloor::staticClass());
    registry.add(FiltEmptyFloor::staticClass());
    registry.add(Filter::staticClass());
    registry.add(FloorFilter::staticClass());
    registry.add(NoFilter::staticClass());
    registry.add(NotFloorFilter::staticClass());
    // Goal getters choose the objects an ability acts on. Each kind overrides get to append its
    // own selection, and the shared getGoal then narrows the list.
    registry.add(GetAroundGoalGetter::staticClass());
    registry.add(GetAttackeder::staticClass());
    registry.add(GetCalculateMoveEnergy_Another::staticClass());
    registry.add(GetCardSameXFloors::staticClass());
    registry.add(GetCards::staticClass());
    registry.add(GetCreateGridObjectEventIns::staticClass());
    registry.add(GetDeadEventKiller::staticClass());
    registry.add(GetGridObjectByColumnOrRow::staticClass());
    registry.add(GetGridObjectIfBelongToInHand::staticClass());
    registry.add(GetLeftRight::staticClass());
    registry.add(GetNewNotFloorFlyToucheder::staticClass());
    registry.add(GetPutCardEvent_PutOnWhat::staticClass());
    registry.add(GetPutCardWho::staticClass());
    registry.add(GetPutOrMoveEventDestGrid::staticClass());
    registry.add(GetSameXCard::staticClass());
    registry.add(GetTouchEventAnotherToucher::staticClass());
    registry.add(GetTouchEventAnotherToucherFloor::staticClass());
    registry.add(GetTouchEventToucher::staticClass());
    registry.add(GetWhoBackToStageDeck::staticClass());
    registry.add(GetWhoDead::staticClass());
    registry.add(GetWhoEnterBattleField::staticClass());
    // GoalGetter is abstract, since get is pure virtual, so this entry adds the table of the base
    // class and not a kind that could be created on its own.
    registry.add(GoalGetter::staticClass());
    registry.add(GoalGetter_GetByDirections::staticClass());
    // This kind needs a NatureDownPassEvent record; given another record, it selects nothing.
    registry.add(NatureDownPassEventGoalGetter::staticClass());
}

}  // namespace cg
