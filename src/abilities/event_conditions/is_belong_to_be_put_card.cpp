/*
 * Casts the event record to PutCardEvent and compares its PutWho with the ability's owner; a null
 * cast result gives false.
 */
#include "abilities/event_conditions/is_belong_to_be_put_card.h"

#include "battle/events/put_card_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToBePutCard)

bool IsBelongToBePutCard::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<PutCardEvent>(eventData);
    return record && isSameObject(record->PutWho, belongTo);
}

}  // namespace cg
