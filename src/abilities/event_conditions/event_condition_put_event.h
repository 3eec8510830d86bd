#pragma once
// EventCondition_PutEvent: the put was made in the way `putCardTypeCondition` names.
#include "abilities/event_conditions/event_condition.h"
#include "core/enums/put_card_types.h"

namespace cg {

class EventCondition_PutEvent : public EventCondition {
    CG_CLASS(EventCondition_PutEvent, EventCondition)
  public:
    PutCardTypes putCardTypeCondition = PutCardTypes::Click;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<EventCondition_PutEvent>& c);
};

}  // namespace cg
