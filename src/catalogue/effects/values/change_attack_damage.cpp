/*
 * Rewrites the damage inside the attack record, so code that reads Damage from that record later
 * gets the new value.
 */
#include "catalogue/effects/values/change_attack_damage.h"

#include <cmath>

#include "battle/events/attack_event.h"
#include "catalogue/effects/formula/decimal_factor.h"

namespace cg {

CG_DEFINE_CLASS(ChangeAttackDamage)

void ChangeAttackDamage::describe(ClassBuilder<ChangeAttackDamage>& c) {
    c.field("addValue", &ChangeAttackDamage::addValue).field("times", &ChangeAttackDamage::times);
}

int ChangeAttackDamage::changed(int damage) const {
    // Widened before adding, so the sum can't overflow int. Damage 5 with addValue 2 and times 1.5
    // gives 10.5, cut to 10.
    return clampedInt(std::trunc(decimalProduct(times, static_cast<long long>(damage) + addValue)));
}

Task ChangeAttackDamage::effct(Weak<Entity> /*belongTo*/, Goals /*goals*/, Weak<EventData> eventData) {
    if (auto* attack = transClass<AttackEvent>(eventData)) attack->Damage = changed(attack->Damage);
    // Makes effct a coroutine, as nothing is awaited.
    co_return;
}

}  // namespace cg
