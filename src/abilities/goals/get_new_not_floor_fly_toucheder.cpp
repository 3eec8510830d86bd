/*
 * Reads the last entry of FlyToucheders in a NotFloorFly record; the emptiness test must come
 * first, since back() on an empty container is undefined.
 */
#include "abilities/goals/get_new_not_floor_fly_toucheder.h"

#include "battle/events/not_floor_fly.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetNewNotFloorFlyToucheder)

void GetNewNotFloorFlyToucheder::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    auto* record = transClass<NotFloorFly>(eventData);
    if (record && !record->FlyToucheders.empty()) add(returnData, record->FlyToucheders.back().get());
}

}  // namespace cg
