/*
 * Runs a calculator's formula on the current number, either keeping that number when evaluation
 * fails or letting the error reach the caller.
 */
#include "catalogue/effects/calculators/calculator_formula.h"

#include "platform/error.h"
#include "platform/log.h"

namespace cg {

int CalculatorFormula::immediate(EffectFormula& formula, const std::string& calculateString, int value,
                                 const Effection& effect) {
    try {
        return formula.nearest(EffectFormula::fill(calculateString, 0, value), calculateString, effect);
    } catch (const GameError& e) {
        // Only a GameError is turned into the unchanged number; other exceptions still leave this
        // function.
        log::error("{}", e.what());
        return value;
    }
}

int CalculatorFormula::task(EffectFormula& formula, const std::string& calculateString, int value,
                            const Effection& effect) {
    return formula.whole(EffectFormula::fill(calculateString, 0, value), calculateString, effect);
}

}  // namespace cg
