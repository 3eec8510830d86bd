/*
 * Passes when the event record casts to NotFloorFly and its Who is the owner; with a null cast,
 * Who is not read.
 */
#include "abilities/event_conditions/is_belong_to_not_floor_fly_touch.h"

#include "battle/events/not_floor_fly.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToNotFloorFlyTouch)

bool IsBelongToNotFloorFlyTouch::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<NotFloorFly>(eventData);
    return record && isSameObject(record->Who, belongTo);
}

}  // namespace cg
