#pragma once
// GetPutCardWho: the put card.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetPutCardWho : public GoalGetter {
    CG_CLASS(GetPutCardWho, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
