#pragma once
// AttackBack: the marker of a piece that strikes back when attacked (the attack reads it by the
// template name "AttackBack"). It registers for nothing; its reaction is never reached, and
// calling it is an error.
#include "abilities/ability/ability.h"

namespace cg {

class AttackBack : public Ability {
    CG_CLASS(AttackBack, Ability)
  public:
    Task invokeAbility(EventData& data) override;
};

}  // namespace cg
