/*
 * Matches the owner against the Collector of a CollectNotFloorEvent, leaving the rest of the
 * record unread; a null cast gives false.
 */
#include "abilities/event_conditions/is_collect_event_collector_is_belong_to.h"

#include "battle/events/collect_not_floor_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsCollectEventCollectorIsBelongTo)

bool IsCollectEventCollectorIsBelongTo::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<CollectNotFloorEvent>(eventData);
    return record && isSameObject(record->Collector, belongTo);
}

}  // namespace cg
