#pragma once
// IsCollectEventCollectorIsBelongTo: the collecting piece is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsCollectEventCollectorIsBelongTo : public EventCondition {
    CG_CLASS(IsCollectEventCollectorIsBelongTo, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
