#pragma once
// IsBelongToLevelUp: the piece whose level changed is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToLevelUp : public EventCondition {
    CG_CLASS(IsBelongToLevelUp, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
