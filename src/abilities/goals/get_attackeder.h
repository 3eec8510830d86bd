#pragma once
// GetAttackeder: the attacked pieces of the attack that are not marked destroyed, in order.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetAttackeder : public GoalGetter {
    CG_CLASS(GetAttackeder, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
