#pragma once
// DropChestThing: ends at once, doing nothing.
#include "abilities/ability/effection.h"

namespace cg {

class DropChestThing : public Effection {
    CG_CLASS(DropChestThing, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
