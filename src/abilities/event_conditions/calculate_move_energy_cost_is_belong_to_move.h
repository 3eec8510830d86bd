#pragma once
// CalculateMoveEnergyCost_IsBelongToMove: the moving piece of a move cost is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class CalculateMoveEnergyCost_IsBelongToMove : public EventCondition {
    CG_CLASS(CalculateMoveEnergyCost_IsBelongToMove, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
    std::optional<EventSubject> ownerSubject() const override { return EventSubject::MovingPiece; }
};

}  // namespace cg
