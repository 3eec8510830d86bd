#pragma once
// GetTouchEventAnotherToucherFloor: the current floor of the toucher GetTouchEventAnotherToucher gives.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetTouchEventAnotherToucherFloor : public GoalGetter {
    CG_CLASS(GetTouchEventAnotherToucherFloor, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
