#pragma once
// GetTouchEventToucher: both touchers, the first one first.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetTouchEventToucher : public GoalGetter {
    CG_CLASS(GetTouchEventToucher, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
