#pragma once
// CalculatePutEnergyCost_IsBelongToOnDestFloor: the piece on the destination floor of a put cost is the
// owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class CalculatePutEnergyCost_IsBelongToOnDestFloor : public EventCondition {
    CG_CLASS(CalculatePutEnergyCost_IsBelongToOnDestFloor, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
    std::optional<EventSubject> ownerSubject() const override { return EventSubject::PutDestOccupant; }
};

}  // namespace cg
