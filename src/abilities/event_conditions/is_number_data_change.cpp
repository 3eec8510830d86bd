/*
 * Filters DataChangeEvent records by owner and kind of number, then compares the new value with
 * the old one.
 */
#include "abilities/event_conditions/is_number_data_change.h"

#include "battle/events/data_change_event.h"

namespace cg {

CG_DEFINE_CLASS(IsNumberDataChange)

void IsNumberDataChange::describe(ClassBuilder<IsNumberDataChange>& c) {
    c.field("dataChangeType", &IsNumberDataChange::dataChangeType)
        .field("isUpOrDown", &IsNumberDataChange::isUpOrDown);
}

bool IsNumberDataChange::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<DataChangeEvent>(eventData);
    if (!record || !isSameObject(record->OfWho, belongTo) || record->ChangeType != dataChangeType)
        return false;
    // Both comparisons are strict. Going from 3 to 5 passes with isUpOrDown set and fails with it
    // clear; only the direction counts, not the amount.
    return isUpOrDown ? record->FreshValue > record->OriValue : record->FreshValue < record->OriValue;
}

}  // namespace cg
