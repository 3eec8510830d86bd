/*
 * Takes WhoDead from a DeadEvent, whoever the owner is; without such a record nothing is added.
 */
#include "abilities/goals/get_who_dead.h"

#include "battle/events/dead_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetWhoDead)

void GetWhoDead::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<DeadEvent>(eventData)) add(returnData, record->WhoDead.get());
}

}  // namespace cg
