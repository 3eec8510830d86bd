/*
 * Delegates the choice of toucher to GetTouchEventAnotherToucher, so both getters agree on who the
 * other party is, then steps to that piece's floor. No record or no other toucher gives nothing.
 */
#include "abilities/goals/get_touch_event_another_toucher_floor.h"

#include "abilities/goals/get_touch_event_another_toucher.h"
#include "battle/events/touch_event.h"
#include "battle/floor.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetTouchEventAnotherToucherFloor)

void GetTouchEventAnotherToucherFloor::get(GridObjectList& returnData, Entity* belongTo,
                                           EventData* eventData) const {
    auto* record = transClass<TouchEvent>(eventData);
    NotFloor* other = record ? GetTouchEventAnotherToucher::anotherToucher(*record, belongTo) : nullptr;
    if (other) add(returnData, other->CurrrentFloor());
}

}  // namespace cg
