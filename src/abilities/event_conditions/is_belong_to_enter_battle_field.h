#pragma once
// IsBelongToEnterBattleField: the object that entered the battlefield is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToEnterBattleField : public EventCondition {
    CG_CLASS(IsBelongToEnterBattleField, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
