#pragma once
// IsBelongToBePutCard: the put card is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToBePutCard : public EventCondition {
    CG_CLASS(IsBelongToBePutCard, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
