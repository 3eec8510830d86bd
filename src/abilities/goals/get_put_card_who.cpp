/*
 * Takes PutWho from a PutCardEvent, whoever the owner is; without such a record nothing is added.
 */
#include "abilities/goals/get_put_card_who.h"

#include "battle/events/put_card_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetPutCardWho)

void GetPutCardWho::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<PutCardEvent>(eventData)) add(returnData, record->PutWho.get());
}

}  // namespace cg
