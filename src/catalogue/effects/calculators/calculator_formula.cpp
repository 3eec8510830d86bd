#include "catalogue/effects/calculators/calculator_formula.h"

#include "platform/error.h"
#include "platform/log.h"

namespace cg {

int CalculatorFormula::immediate(const std::string& calculateString, int value, const Effection& effect) {
    try {
        return EffectFormula::nearest(calculateString, {static_cast<double>(value)}, effect);
    } catch (const GameError& e) {
        log::error("{}", e.what());
        return value;
    }
}

int CalculatorFormula::task(const std::string& calculateString, int value, const Effection& effect) {
    return EffectFormula::whole(calculateString, {static_cast<double>(value)}, effect);
}

}  // namespace cg
