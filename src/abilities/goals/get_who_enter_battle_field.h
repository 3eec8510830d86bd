#pragma once
// GetWhoEnterBattleField: the object that entered the battlefield.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetWhoEnterBattleField : public GoalGetter {
    CG_CLASS(GetWhoEnterBattleField, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
