#pragma once
// IsBelongToNotFloorFlyTouch: the flying piece is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToNotFloorFlyTouch : public EventCondition {
    CG_CLASS(IsBelongToNotFloorFlyTouch, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
