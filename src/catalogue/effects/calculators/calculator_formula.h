#pragma once
// The formula of the calculator effects (SetMoveEnergyCost, SetPutEnergyCost,
// SetValueChangeDelta): calculateString with {0} = the number being worked out. Every effect of
// one class shares one evaluator, made once.
//
// The immediate form runs inside a calculator, in the middle of a rule that cannot wait or fail
// half-way: a formula that does not evaluate is logged as an error naming the effect and the
// formula, and the number stays as it was. The task form raises the error, which ends the effect.
#include <string>

#include "catalogue/effects/formula/effect_formula.h"

namespace cg {

class Effection;

struct CalculatorFormula {
    // The nearest integer (halves to even); `value` itself when the formula fails.
    static int immediate(EffectFormula& formula, const std::string& calculateString, int value,
                         const Effection& effect);
    // The whole result; an error when the formula fails or the result is not whole.
    static int task(EffectFormula& formula, const std::string& calculateString, int value,
                    const Effection& effect);
};

}  // namespace cg
