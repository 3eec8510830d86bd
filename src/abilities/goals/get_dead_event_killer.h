#pragma once
// GetDeadEventKiller: the one who caused a death, when it is a piece.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetDeadEventKiller : public GoalGetter {
    CG_CLASS(GetDeadEventKiller, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
