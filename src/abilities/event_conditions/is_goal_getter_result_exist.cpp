/*
 * Turns a goal search into a yes/no condition by running the getter and testing whether its result
 * is empty.
 */
#include "abilities/event_conditions/is_goal_getter_result_exist.h"

#include "abilities/goals/goal_getter.h"
#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(IsGoalGetterResultExist)

void IsGoalGetterResultExist::describe(ClassBuilder<IsGoalGetterResultExist>& c) {
    c.field("goalGetterIns", &IsGoalGetterResultExist::goalGetterIns);
}

bool IsGoalGetterResultExist::isOk(Entity* belongTo, EventData* eventData) const {
    // Checked on each evaluation, before the pointer is dereferenced; the message carries
    // nameForLog().
    if (!goalGetterIns) throw GameError(nameForLog() + ": goalGetterIns未设置");
    return !goalGetterIns->getGoal(belongTo, eventData).empty();
}

}  // namespace cg
