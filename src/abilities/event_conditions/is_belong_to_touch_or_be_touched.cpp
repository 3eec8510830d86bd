/*
 * Compares the owner with one fixed side of a TouchEvent, so the order of the two touchers
 * matters.
 */
#include "abilities/event_conditions/is_belong_to_touch_or_be_touched.h"

#include "battle/events/touch_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToTouchOrBeTouched)

void IsBelongToTouchOrBeTouched::describe(ClassBuilder<IsBelongToTouchOrBeTouched>& c) {
    c.field("isBelongToToucherOrBeToucheder", &IsBelongToTouchOrBeTouched::isBelongToToucherOrBeToucheder);
}

bool IsBelongToTouchOrBeTouched::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<TouchEvent>(eventData);
    // Only the chosen side counts: an owner that is Toucher1 fails while the flag is at its
    // default of false.
    return record &&
           isSameObject(isBelongToToucherOrBeToucheder ? record->Toucher1 : record->Toucher2, belongTo);
}

}  // namespace cg
