/*
 * Rescales a pending power change by running its difference, not the final power, through a
 * formula. The result is added back to the old value and stored in the record.
 */
#include "catalogue/effects/calculators/set_value_change_delta.h"

#include <limits>

#include "battle/events/data_change_event.h"
#include "catalogue/effects/calculators/calculator_formula.h"
#include "catalogue/effects/calculators/calculator_only.h"
#include "catalogue/effects/formula/decimal_factor.h"

namespace cg {

CG_DEFINE_CLASS(SetValueChangeDelta)

namespace {
EffectFormula& evaluator() {
    static EffectFormula formula;
    return formula;
}
}  // namespace

void SetValueChangeDelta::describe(ClassBuilder<SetValueChangeDelta>& c) {
    c.field("eventType", &SetValueChangeDelta::eventType)
        .field("calculateString", &SetValueChangeDelta::calculateString);
}

void SetValueChangeDelta::effect_NotIEnumerator(Entity*, const Goals&, EventData* eventData) {
    if (eventType != EventEnums::CalculatePowerChange) return;
    auto* record = transClass<DataChangeEvent>(eventData);
    if (!record) return;
    // Subtracted in 64 bits, because the difference of two ints can overflow an int.
    const long long d = static_cast<long long>(record->FreshValue) - record->OriValue;
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return;
    const int changed =
        CalculatorFormula::immediate(evaluator(), calculateString, static_cast<int>(d), *this);
    // With OriValue 5, FreshValue 8 and "{0}*2", d is 3, changed is 6 and FreshValue becomes 11. A
    // failed formula returns d, which leaves FreshValue as it was.
    record->FreshValue = clampedInt(static_cast<double>(record->OriValue) + changed);
}

Task SetValueChangeDelta::effct(Weak<Entity>, Goals, Weak<EventData>) {
    return refuseTaskForm(*this);
}

}  // namespace cg
