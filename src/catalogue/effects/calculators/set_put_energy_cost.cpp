/*
 * Replaces the Cost of a put-cost record with the result of an authored formula, writing it back
 * into the record. With "{0}+1" a Cost of 3 becomes 4.
 */
#include "catalogue/effects/calculators/set_put_energy_cost.h"

#include "battle/events/calculate_put_energy_cost_data.h"
#include "catalogue/effects/calculators/calculator_formula.h"

namespace cg {

CG_DEFINE_CLASS(SetPutEnergyCost)

namespace {
EffectFormula& evaluator() {
    static EffectFormula formula;
    return formula;
}
}  // namespace

void SetPutEnergyCost::describe(ClassBuilder<SetPutEnergyCost>& c) {
    c.field("calculateString", &SetPutEnergyCost::calculateString);
}

void SetPutEnergyCost::effect_NotIEnumerator(Entity*, const Goals&, EventData* eventData) {
    // The new Cost is what a later calculator on the same record starts from, so the order of
    // effects matters.
    if (auto* record = transClass<CalculatePutEnergyCostData>(eventData))
        record->Cost = CalculatorFormula::immediate(evaluator(), calculateString, record->Cost, *this);
}

Task SetPutEnergyCost::effct(Weak<Entity>, Goals, Weak<EventData> eventData) {
    // If the formula throws, the assignment is not reached and Cost stays as it was.
    if (auto* record = transClass<CalculatePutEnergyCostData>(eventData))
        record->Cost = CalculatorFormula::task(evaluator(), calculateString, record->Cost, *this);
    co_return;
}

}  // namespace cg
