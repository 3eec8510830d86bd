#pragma once
// EmptyEffe: ends at once, doing nothing.
#include "abilities/ability/effection.h"

namespace cg {

class EmptyEffe : public Effection {
    CG_CLASS(EmptyEffe, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
