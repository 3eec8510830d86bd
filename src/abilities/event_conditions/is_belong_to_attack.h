#pragma once
// IsBelongToAttack: the attacker is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToAttack : public EventCondition {
    CG_CLASS(IsBelongToAttack, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
