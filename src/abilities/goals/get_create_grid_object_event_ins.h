#pragma once
// GetCreateGridObjectEventIns: the object that entered the battlefield.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetCreateGridObjectEventIns : public GoalGetter {
    CG_CLASS(GetCreateGridObjectEventIns, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
