#pragma once
// CalculatePutEnergyCost_IsBelongToWillPut: the card of a put cost is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class CalculatePutEnergyCost_IsBelongToWillPut : public EventCondition {
    CG_CLASS(CalculatePutEnergyCost_IsBelongToWillPut, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
    std::optional<EventSubject> ownerSubject() const override { return EventSubject::PutCard; }
};

}  // namespace cg
