#pragma once
// GetTouchEventAnotherToucher: the first toucher when it is not the owner, else the second one when it is not
// the owner.
#include "abilities/goals/goal_getter.h"
#include "battle/events/touch_event.h"

namespace cg {

class GetTouchEventAnotherToucher : public GoalGetter {
    CG_CLASS(GetTouchEventAnotherToucher, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    // Toucher1 unless it is the owner, else Toucher2 unless it is the owner, else nothing.
    static NotFloor* anotherToucher(const TouchEvent& record, const Entity* belongTo);
};

}  // namespace cg
