#pragma once
// GetWhoDead: the dead piece.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetWhoDead : public GoalGetter {
    CG_CLASS(GetWhoDead, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
