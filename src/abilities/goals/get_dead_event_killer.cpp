/*
 * Takes Changer from a DeadEvent and narrows it by dynamic_cast, because a death may have a cause
 * that is not a NotFloor.
 */
#include "abilities/goals/get_dead_event_killer.h"

#include "battle/events/dead_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetDeadEventKiller)

void GetDeadEventKiller::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<DeadEvent>(eventData))
        add(returnData, dynamic_cast<NotFloor*>(record->Changer.get()));
}

}  // namespace cg
