/*
 * Finds which side of a TouchEvent the owner is on, then puts the opposite piece to an optional
 * filter.
 */
#include "abilities/event_conditions/is_touch_event_contains_belong_to_condition.h"

#include <memory>

#include "battle/events/touch_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsTouchEventContainsBelongToCondition)

void IsTouchEventContainsBelongToCondition::describe(ClassBuilder<IsTouchEventContainsBelongToCondition>& c) {
    c.field("eventFilter", &IsTouchEventContainsBelongToCondition::eventFilter);
}

bool IsTouchEventContainsBelongToCondition::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<TouchEvent>(eventData);
    if (!record) return false;
    const bool first = isSameObject(record->Toucher1, belongTo);
    if (!first && !isSameObject(record->Toucher2, belongTo)) return false;
    if (!eventFilter) return true;
    // If the owner matched Toucher1, the other piece is Toucher2, and the reverse. It goes
    // straight to the filter's single-object isLegal, not through filt.
    NotFloor* other = first ? record->Toucher2.get() : record->Toucher1.get();
    return eventFilter->isLegal(other);
}

}  // namespace cg
