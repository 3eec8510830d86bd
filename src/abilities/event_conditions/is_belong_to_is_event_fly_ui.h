#pragma once
// IsBelongToIsEventFlyUI: the display item that arrived is the owner (abilities of a flying display item).
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToIsEventFlyUI : public EventCondition {
    CG_CLASS(IsBelongToIsEventFlyUI, EventCondition)
  public:
    bool isOk(Entity* belongTo, EventData* eventData) const override;
};

}  // namespace cg
