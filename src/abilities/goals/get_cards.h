#pragma once
// GetCards: the card of every hand slot that holds one, in slot order.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetCards : public GoalGetter {
    CG_CLASS(GetCards, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
