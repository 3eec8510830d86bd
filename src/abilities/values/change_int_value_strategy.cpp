/*
 * Feeds one strategy's whole number through an authored formula: getValue reads the source at call
 * time, and calculate does the arithmetic, so it can also be used with a number already at hand.
 */
#include "abilities/values/change_int_value_strategy.h"

#include "abilities/values/formula.h"
#include "platform/error.h"
#include "platform/game_object.h"

namespace cg {

CG_DEFINE_CLASS(ChangeIntValueStrategy)

void ChangeIntValueStrategy::describe(ClassBuilder<ChangeIntValueStrategy>& c) {
    c.field("intValueSource", &ChangeIntValueStrategy::intValueSource)
        .field("calculateString", &ChangeIntValueStrategy::calculateString);
}

Value ChangeIntValueStrategy::getValue() {
    GetValueStrategy* source = intValueSource.get();
    if (!source) throw GameError("ChangeIntValueStrategy on " + gameObject().name() + ": no intValueSource");
    return calculate(source->get<int>());
}

int ChangeIntValueStrategy::calculate(int sourceValue) const {
    // Formula's errors know nothing of the strategy, so they are rethrown with the class and the
    // field to correct. With "{0}/4" over 10, evaluate gives 2.5 and the cut gives 2.
    try {
        return Formula::truncateToInt(Formula::evaluate(calculateString, {static_cast<double>(sourceValue)}),
                                      calculateString);
    } catch (const GameError& e) {
        throw GameError("ChangeIntValueStrategy calculateString \"" + calculateString + "\": " + e.what());
    }
}

}  // namespace cg
