#pragma once
// GetCardSameXFloors: for the owner card in a hand slot: the floors of its slot's column above row 0 on which
// the card could be put as far as the receiving tests go (each test raises the put-cost calculate event
// once).
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetCardSameXFloors : public GoalGetter {
    CG_CLASS(GetCardSameXFloors, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
