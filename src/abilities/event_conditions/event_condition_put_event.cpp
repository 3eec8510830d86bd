/*
 * Tests how a card was put by comparing the record's put type with the authored one; the owner is
 * ignored, so a put by another piece can match too.
 */
#include "abilities/event_conditions/event_condition_put_event.h"

#include "battle/events/put_card_event.h"

namespace cg {

CG_DEFINE_CLASS(EventCondition_PutEvent)

void EventCondition_PutEvent::describe(ClassBuilder<EventCondition_PutEvent>& c) {
    c.field("putCardTypeCondition", &EventCondition_PutEvent::putCardTypeCondition);
}

bool EventCondition_PutEvent::isOk(Entity*, EventData* eventData) const {
    auto* record = transClass<PutCardEvent>(eventData);
    return record && record->PutCardType == putCardTypeCondition;
}

}  // namespace cg
