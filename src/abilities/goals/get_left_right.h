#pragma once
// GetLeftRight: the piece left of the owner, the floor left of it, the piece right of it, the floor right of
// it, each when present.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetLeftRight : public GoalGetter {
    CG_CLASS(GetLeftRight, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
