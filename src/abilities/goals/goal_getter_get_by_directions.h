#pragma once
// GoalGetter_GetByDirections: rays from the owner's floor (the owner itself when it is a floor,
// else the current floor of the owner piece). For each direction in list order, up to
// everyDirectionCount cells out: a cell without a floor ends the ray; the floor
// (isFloorOrNotFloor) or the piece on it is taken. An empty cell does not end the ray. Everything
// stops once allCountCell objects are taken.
#include <vector>

#include "abilities/goals/goal_getter.h"
#include "core/enums/directions.h"

namespace cg {

class GoalGetter_GetByDirections : public GoalGetter {
    CG_CLASS(GoalGetter_GetByDirections, GoalGetter)
  public:
    std::vector<Directions> directions;
    bool isFloorOrNotFloor = false;
    int everyDirectionCount = 0;
    int allCountCell = 0;

    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<GoalGetter_GetByDirections>& c);
};

}  // namespace cg
