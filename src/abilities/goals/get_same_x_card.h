#pragma once
// GetSameXCard: for an owner piece on the battlefield: the hand card of the slot of its column.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetSameXCard : public GoalGetter {
    CG_CLASS(GetSameXCard, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
