#pragma once
// IsNotFloorCreatePositionEqualBelongToFloor: the object that entered the battlefield stands on the owner's
// cell (an ability of a floor that reacts to pieces entering on it).
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsNotFloorCreatePositionEqualBelongToFloor : public EventCondition {
    CG_CLASS(IsNotFloorCreatePositionEqualBelongToFloor, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
