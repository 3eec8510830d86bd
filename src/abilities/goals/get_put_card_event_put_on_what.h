#pragma once
// GetPutCardEvent_PutOnWhat: the piece the card was put on.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetPutCardEvent_PutOnWhat : public GoalGetter {
    CG_CLASS(GetPutCardEvent_PutOnWhat, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
