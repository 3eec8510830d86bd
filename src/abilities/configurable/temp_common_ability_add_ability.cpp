/*
 * Grants one template to a list of goals as a coroutine, one goal per frame, so a long list is
 * spread over time.
 */
#include "abilities/configurable/temp_common_ability_add_ability.h"

#include "battle/grid_object.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(TempCommonAbility_AddAbility)

void TempCommonAbility_AddAbility::describe(ClassBuilder<TempCommonAbility_AddAbility>& c) {
    c.field("abilityNeedToAdd", &TempCommonAbility_AddAbility::abilityNeedToAdd)
        .field("isAbilityOrStatus", &TempCommonAbility_AddAbility::isAbilityOrStatus);
}

Task TempCommonAbility_AddAbility::effect(GridObjectList goals, Weak<EventData> /*eventData*/) {
    // Without a template the action ends here with a warning, before any goal is touched or any
    // frame is waited.
    const Ability* granted = abilityNeedToAdd.component();
    if (!granted) {
        log::warn("{}: no ability to add", gameObject().name());
        co_return;
    }
    // Read once before the first wait, so a change of the field between frames cannot split the
    // goals between both forms.
    const bool asAbility = isAbilityOrStatus;
    // The template is a stored one and outlives this ability.
    for (const Weak<GridObject>& g : goals) {
        // A goal may have gone during the earlier waits, so each weak reference is resolved only
        // at its turn.
        if (GridObject* goal = g.get()) {
            if (asAbility)
                goal->addAbility(*granted);
            else
                goal->createStatus(*granted);
        }
        // Waits after the last goal and after a dead one too: three entries take three frames,
        // even if one of them reads as nothing.
        co_await nextFrame();
    }
}

}  // namespace cg
