/*
 * Turns a power change into recover power: effct checks the record, recoverFor scales the change,
 * and the live goals receive the same amount in turn. The amount is fixed before the first wait.
 */
#include "catalogue/effects/values/add_recover_power_on_add_power.h"

#include <cmath>

#include "battle/events/data_change_event.h"
#include "catalogue/effects/effect_targets.h"
#include "catalogue/effects/formula/decimal_factor.h"

namespace cg {

CG_DEFINE_CLASS(AddRecoverPowerOnAddPower)

void AddRecoverPowerOnAddPower::describe(ClassBuilder<AddRecoverPowerOnAddPower>& c) {
    c.field("percent", &AddRecoverPowerOnAddPower::percent);
}

int AddRecoverPowerOnAddPower::recoverFor(int change) const {
    // percent is a plain factor, and ceil rounds upward for losses too: 0.5 turns a change of 5
    // into 3 and one of -5 into -2.
    return clampedInt(std::ceil(decimalProduct(percent, change)));
}

Task AddRecoverPowerOnAddPower::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) {
    auto* record = transClass<DataChangeEvent>(eventData);
    if (!record) co_return;
    // Other kinds of change use the same record class, so passing the class test is not enough.
    if (record->ChangeType != DataChangeTypes::Power) {
        warnEventDataIsNull(EffectName());
        co_return;
    }
    const int add = recoverFor(record->FreshValue - record->OriValue);
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_targets::livePiece(goal);
        if (!g) continue;
        co_await g->startTask(g->addRecoverPower(belongTo, add), "addRecoverPower");
    }
}

}  // namespace cg
