#pragma once
// IsClickBelongTo: the clicked piece is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsClickBelongTo : public EventCondition {
    CG_CLASS(IsClickBelongTo, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
