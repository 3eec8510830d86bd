/*
 * Replaces the Cost of a move-cost record with the result of an authored formula. The immediate
 * form keeps the old cost when the formula fails, while the task form lets the error out.
 */
#include "catalogue/effects/calculators/set_move_energy_cost.h"

#include "battle/events/calculate_move_energy_cost_data.h"
#include "catalogue/effects/calculators/calculator_formula.h"

namespace cg {

CG_DEFINE_CLASS(SetMoveEnergyCost)

namespace {
EffectFormula& evaluator() {
    // Built on first use and shared by all instances of this class.
    static EffectFormula formula;
    return formula;
}
}  // namespace

void SetMoveEnergyCost::describe(ClassBuilder<SetMoveEnergyCost>& c) {
    c.field("calculateString", &SetMoveEnergyCost::calculateString);
}

void SetMoveEnergyCost::effect_NotIEnumerator(Entity*, const Goals&, EventData* eventData) {
    if (auto* record = transClass<CalculateMoveEnergyCostData>(eventData))
        record->Cost = CalculatorFormula::immediate(evaluator(), calculateString, record->Cost, *this);
}

Task SetMoveEnergyCost::effct(Weak<Entity>, Goals, Weak<EventData> eventData) {
    // Another record type gives null here, and the task finishes without change.
    if (auto* record = transClass<CalculateMoveEnergyCostData>(eventData))
        record->Cost = CalculatorFormula::task(evaluator(), calculateString, record->Cost, *this);
    co_return;
}

}  // namespace cg
