#pragma once
// IsSameColumnWithBelongTo: the candidate stands in the owner's grid column.
#include "abilities/event_goal_conditions/event_goal_condition.h"

namespace cg {

class IsSameColumnWithBelongTo : public EventGoalCondition {
    CG_CLASS(IsSameColumnWithBelongTo, EventGoalCondition)
  public:
    bool isLegal(GridObject* estimateGoal, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
