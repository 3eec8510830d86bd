#pragma once
// TempCommonAbility_AddAbility: the configurable ability that grants an ability (or creates a
// status display) on each of its goals instead of running effects. Its action grants
// abilityNeedToAdd to every goal in order, one frame apart; it runs no effects and no after-effect
// steps, so it never counts a use.
#include "abilities/configurable/temp_common_ability.h"

namespace cg {

class TempCommonAbility_AddAbility : public TempCommonAbility {
    CG_CLASS(TempCommonAbility_AddAbility, TempCommonAbility)
  public:
    PrefabRef<Ability> abilityNeedToAdd;
    // True: granted as an ability (Entity.addAbility); false: created as a status (createStatus).
    bool isAbilityOrStatus = true;

    Task effect(GridObjectList goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<TempCommonAbility_AddAbility>& c);
};

}  // namespace cg
