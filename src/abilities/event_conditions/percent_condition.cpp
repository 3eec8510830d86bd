/*
 * Makes a random draw and compares it with a chance taken from a field or from the owner.
 */
#include "abilities/event_conditions/percent_condition.h"

#include "abilities/owner_kind.h"
#include "battle/not_floor.h"
#include "core/battle_random.h"

namespace cg {

CG_DEFINE_CLASS(PercentCondition)

void PercentCondition::describe(ClassBuilder<PercentCondition>& c) {
    c.field("percent", &PercentCondition::percent)
        .field("isPercentEqualExtraValue", &PercentCondition::isPercentEqualExtraValue);
}

bool PercentCondition::isOk(Entity* belongTo, EventData*) const {
    const int chance =
        isPercentEqualExtraValue ? ownerAs<NotFloor>(belongTo, className()).ExtraValue() : percent;
    // The strict comparison makes 30 pass on draws 0 to 29; 0 or less never passes, and 100 or
    // more always does.
    return BattleRandom::get().range(100) < chance;
}

}  // namespace cg
