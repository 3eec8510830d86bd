#pragma once
// NatureDownPassEventGoalGetter: the falling piece (isPassOrBePassed) or the piece it passed.
#include "abilities/goals/goal_getter.h"

namespace cg {

class NatureDownPassEventGoalGetter : public GoalGetter {
    CG_CLASS(NatureDownPassEventGoalGetter, GoalGetter)
  public:
    bool isPassOrBePassed = false;

    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<NatureDownPassEventGoalGetter>& c);
};

}  // namespace cg
