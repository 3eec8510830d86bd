#pragma once
// CalculateMoveEnergyCost_IsBelongToOnDestFloor: the piece on the destination floor of a move cost is the
// owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class CalculateMoveEnergyCost_IsBelongToOnDestFloor : public EventCondition {
    CG_CLASS(CalculateMoveEnergyCost_IsBelongToOnDestFloor, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
    std::optional<EventSubject> ownerSubject() const override { return EventSubject::MoveDestOccupant; }
};

}  // namespace cg
