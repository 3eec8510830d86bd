#pragma once
// SetAttackGoal: its immediate form does nothing and its task form is refused.
#include "abilities/ability/effection.h"

namespace cg {

class SetAttackGoal : public Effection {
    CG_CLASS(SetAttackGoal, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
