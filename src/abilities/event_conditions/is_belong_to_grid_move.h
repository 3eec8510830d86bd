#pragma once
// IsBelongToGridMove: the moving piece is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToGridMove : public EventCondition {
    CG_CLASS(IsBelongToGridMove, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
