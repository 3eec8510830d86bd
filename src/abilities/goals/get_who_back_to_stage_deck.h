#pragma once
// GetWhoBackToStageDeck: the piece that went back to the stage deck.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetWhoBackToStageDeck : public GoalGetter {
    CG_CLASS(GetWhoBackToStageDeck, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
