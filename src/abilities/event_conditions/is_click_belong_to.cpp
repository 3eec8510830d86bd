/*
 * Reads Clickeder from a ClickEvent and compares it with the owner; a record that does not cast
 * gives false.
 */
#include "abilities/event_conditions/is_click_belong_to.h"

#include "battle/events/click_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsClickBelongTo)

bool IsClickBelongTo::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<ClickEvent>(eventData);
    return record && isSameObject(record->Clickeder, belongTo);
}

}  // namespace cg
