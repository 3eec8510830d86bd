/*
 * Takes PutOnWhat from a PutCardEvent, whoever the owner is; when transClass yields no such
 * record, nothing is added.
 */
#include "abilities/goals/get_put_card_event_put_on_what.h"

#include "battle/events/put_card_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetPutCardEvent_PutOnWhat)

void GetPutCardEvent_PutOnWhat::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<PutCardEvent>(eventData)) add(returnData, record->PutOnWhat.get());
}

}  // namespace cg
