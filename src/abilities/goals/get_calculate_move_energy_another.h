#pragma once
// GetCalculateMoveEnergy_Another: the other party of a move onto an occupied floor: the piece on the
// destination when the owner moves, the mover when the owner stands on the destination.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetCalculateMoveEnergy_Another : public GoalGetter {
    CG_CLASS(GetCalculateMoveEnergy_Another, GoalGetter)
  public:
    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
