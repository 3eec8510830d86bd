#pragma once
// DeadEventCondition: the dead piece is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class DeadEventCondition : public EventCondition {
    CG_CLASS(DeadEventCondition, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
