#pragma once
// GetNewNotFloorFlyToucheder: the piece a flight touched most recently, if any.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetNewNotFloorFlyToucheder : public GoalGetter {
    CG_CLASS(GetNewNotFloorFlyToucheder, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
