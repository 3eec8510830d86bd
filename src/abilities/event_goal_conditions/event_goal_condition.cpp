/*
 * Base for conditions that thin a list of grid objects: subclasses supply isLegal, and the filt
 * methods apply it to one list or chain several conditions.
 */
#include "abilities/event_goal_conditions/event_goal_condition.h"

namespace cg {

CG_DEFINE_CLASS(EventGoalCondition)

void EventGoalCondition::describe(ClassBuilder<EventGoalCondition>& c) {
    c.field("isSetNOT", &EventGoalCondition::isSetNOT);
}

GridObjectList EventGoalCondition::filt(const GridObjectList& list, Entity* belongTo,
                                        EventData* eventData) const {
    GridObjectList kept;
    for (const Weak<GridObject>& element : list)
        if (isLegal(element.get(), belongTo, eventData) != isSetNOT) kept.push_back(element);
    return kept;
}

GridObjectList EventGoalCondition::filt(const EventGoalConditionList& conditions, const GridObjectList& list,
                                        Entity* belongTo, EventData* eventData) {
    GridObjectList result = list;
    for (const auto& condition : conditions)
        if (condition) result = condition->filt(result, belongTo, eventData);
    return result;
}

}  // namespace cg
