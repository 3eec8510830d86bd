#pragma once
// SetDead: raises OnDead for each goal piece in turn (the owner as the changer), waiting for its
// listeners, and only then destroys every goal still there, in list order.
#include "abilities/ability/effection.h"

namespace cg {

class SetDead : public Effection {
    CG_CLASS(SetDead, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
