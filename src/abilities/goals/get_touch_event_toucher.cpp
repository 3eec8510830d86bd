/*
 * Adds Toucher1 and then Toucher2 from a TouchEvent without comparing them to the owner, so the
 * owner itself may be included.
 */
#include "abilities/goals/get_touch_event_toucher.h"

#include "battle/events/touch_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetTouchEventToucher)

void GetTouchEventToucher::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<TouchEvent>(eventData)) {
        add(returnData, record->Toucher1.get());
        add(returnData, record->Toucher2.get());
    }
}

}  // namespace cg
