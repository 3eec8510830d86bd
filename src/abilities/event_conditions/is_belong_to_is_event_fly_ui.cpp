/*
 * Matches the owner against Who of a FlyUIEvent; a null cast result short-circuits to false.
 */
#include "abilities/event_conditions/is_belong_to_is_event_fly_ui.h"

#include "battle/events/fly_ui_event.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToIsEventFlyUI)

bool IsBelongToIsEventFlyUI::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<FlyUIEvent>(eventData);
    return record && isSameObject(record->Who, belongTo);
}

}  // namespace cg
