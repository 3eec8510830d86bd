#pragma once
// MoveSameColumnEnermyIfItBeAttacked: registered under OnAttack when created
// (ResultEventListenerOrder); its reaction does nothing.
#include "abilities/ability/ability.h"

namespace cg {

class MoveSameColumnEnermyIfItBeAttacked : public Ability {
    CG_CLASS(MoveSameColumnEnermyIfItBeAttacked, Ability)
  public:
    // Finishes at once.
    Task invokeAbility(EventData& data) override;

  protected:
    void awake() override;
};

}  // namespace cg
