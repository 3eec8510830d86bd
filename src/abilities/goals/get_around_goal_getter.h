#pragma once
// GetAroundGoalGetter: the floors (isFloorOrNotFloor) or pieces on the rings around the owner's
// cell, nearest ring first. The filter and the conditions thin each ring on its own; then the
// cells straight above the centre may come first (isUpFloorAbove) and the rows below it last
// (isBelowFloorBehind). With isChooseCloseToCenter only the closeToCenterMaxCount nearest are
// kept, ties within a ring broken with the battle's generator.
//
// Its result is its selection alone: belongToSetter and the event goal conditions play no part.
#include <vector>

#include "abilities/goals/goal_getter.h"

namespace cg {

class GetAroundGoalGetter : public GoalGetter {
    CG_CLASS(GetAroundGoalGetter, GoalGetter)
  public:
    int radius = 0;
    bool isFloorOrNotFloor = false;
    bool isChooseCloseToCenter = false;
    int closeToCenterMaxCount = 0;
    bool isBelowFloorBehind = false;
    bool isUpFloorAbove = false;

    GridObjectList getGoal(Entity* belongTo, EventData* eventData) const override;
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    // The rings as groups, after the filter, the conditions and the above/below reordering.
    std::vector<GridObjectList> getGroups(Vec2i center) const;

    static void describe(ClassBuilder<GetAroundGoalGetter>& c);
};

}  // namespace cg
