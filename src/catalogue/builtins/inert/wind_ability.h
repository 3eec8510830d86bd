#pragma once
// WindAbility: registers for nothing; its reaction, if ever called, does nothing.
#include "abilities/ability/ability.h"

namespace cg {

class WindAbility : public Ability {
    CG_CLASS(WindAbility, Ability)
  public:
    // Finishes at once.
    Task invokeAbility(EventData& data) override;
};

}  // namespace cg
