/*
 * Matches a death record's piece to the owner; the piece must still exist as an object when asked,
 * because a reference that reads as nothing gives false.
 */
#include "abilities/event_conditions/dead_event_condition.h"

#include "battle/events/dead_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(DeadEventCondition)

bool DeadEventCondition::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<DeadEvent>(eventData);
    return record && isSameObject(record->WhoDead, belongTo);
}

}  // namespace cg
