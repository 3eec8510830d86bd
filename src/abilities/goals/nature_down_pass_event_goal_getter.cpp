/*
 * Picks one of the two pieces named in a passing event and hands it to the getter pipeline.
 */
#include "abilities/goals/nature_down_pass_event_goal_getter.h"

#include "battle/events/nature_down_events.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(NatureDownPassEventGoalGetter)

void NatureDownPassEventGoalGetter::describe(ClassBuilder<NatureDownPassEventGoalGetter>& c) {
    c.field("isPassOrBePassed", &NatureDownPassEventGoalGetter::isPassOrBePassed);
}

void NatureDownPassEventGoalGetter::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    // A record of another type is logged by transClass and selects nothing; add drops an empty
    // piece.
    if (auto* record = transClass<NatureDownPassEvent>(eventData))
        add(returnData, (isPassOrBePassed ? record->Who : record->PassWho).get());
}

}  // namespace cg
