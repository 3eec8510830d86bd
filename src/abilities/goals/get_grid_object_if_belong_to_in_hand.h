#pragma once
// GetGridObjectIfBelongToInHand: for an owner card in a hand slot of column x: every floor
// (isFloorOrNotFloor) or piece of the columns x - radius to x + radius within the grid, column by column,
// each upward from row 0; column x itself only with isNeedSameXColumn. An owner outside the hand gets
// nothing.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetGridObjectIfBelongToInHand : public GoalGetter {
    CG_CLASS(GetGridObjectIfBelongToInHand, GoalGetter)
  public:
    bool isNeedSameXColumn = false;
    int radius = 0;
    bool isFloorOrNotFloor = false;

    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<GetGridObjectIfBelongToInHand>& c);
};

}  // namespace cg
