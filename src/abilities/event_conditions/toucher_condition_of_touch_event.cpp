/*
 * Tries to pair the two pieces of a TouchEvent with two filter lists, without regard to the owner.
 */
#include "abilities/event_conditions/toucher_condition_of_touch_event.h"

#include "battle/events/touch_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(ToucherConditionOfTouchEvent)

void ToucherConditionOfTouchEvent::describe(ClassBuilder<ToucherConditionOfTouchEvent>& c) {
    c.field("condition1", &ToucherConditionOfTouchEvent::condition1)
        .field("condition2", &ToucherConditionOfTouchEvent::condition2);
}

bool ToucherConditionOfTouchEvent::isOk(Entity*, EventData* eventData) const {
    auto* record = transClass<TouchEvent>(eventData);
    if (!record) return false;
    NotFloor* t1 = record->Toucher1.get();
    NotFloor* t2 = record->Toucher2.get();
    // Returning here means the swapped pairing is not tried once the first toucher passes
    // condition1. An empty condition1 accepts it, so condition2 then decides on the second toucher
    // alone.
    if (Filter::isLegal(condition1, t1)) return Filter::isLegal(condition2, t2);
    if (Filter::isLegal(condition2, t1)) return Filter::isLegal(condition1, t2);
    return false;
}

}  // namespace cg
