#pragma once
// RandomAddVirtualCardPower: waits one frame and ends, doing nothing.
#include "abilities/ability/effection.h"

namespace cg {

class RandomAddVirtualCardPower : public Effection {
    CG_CLASS(RandomAddVirtualCardPower, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
