/*
 * Evaluates effect formulas as a double, a nearest integer or a strictly whole integer, and puts
 * the effect's label on errors. Both integer forms go through evaluate first and the 32-bit check
 * last.
 */
#include "catalogue/effects/formula/effect_formula.h"

#include <cmath>
#include <limits>

#include "abilities/ability/ability.h"
#include "abilities/ability/effection.h"
#include "abilities/values/formula.h"
#include "platform/error.h"

namespace cg {

namespace {
GameError failure(const Effection& effect, std::string_view text, const std::string& why) {
    return GameError(EffectFormula::effectLabel(effect) + ": the formula \"" + std::string(text) + "\" " +
                     why);
}

int toInt(double value, std::string_view text, const Effection& effect) {
    // Checked before the cast, because converting an out-of-range double to int is undefined.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw failure(effect, text, "gives " + Formula::numberText(value) + ", beyond 32 bits");
    return static_cast<int>(value);
}
}  // namespace

double EffectFormula::evaluate(std::string_view text, Values values, const Effection& effect) {
    try {
        // Snapped here so that both integer forms test the cleaned value, not raw floating-point
        // noise.
        return Formula::snapped(Formula::of(text).evaluate(values));
    } catch (const GameError& e) {
        throw GameError(effectLabel(effect) + ": " + e.what());
    }
}

int EffectFormula::nearest(std::string_view text, Values values, const Effection& effect) {
    const double value = evaluate(text, values, effect);
    double lower = std::floor(value);
    const double rest = value - lower;
    // Halves go to the even neighbour: 2.5 stays at 2, 3.5 rises from 3 to 4, and -2.5 floors to
    // -3 and rises to -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(lower, 2.0) != 0)) lower += 1;
    return toInt(lower, text, effect);
}

int EffectFormula::whole(std::string_view text, Values values, const Effection& effect) {
    const double value = evaluate(text, values, effect);
    if (value != std::trunc(value))
        throw failure(effect, text, "gives " + Formula::numberText(value) + ", not a whole number");
    return toInt(value, text, effect);
}

std::string EffectFormula::effectLabel(const Effection& effect) {
    const std::string_view name = effect.EffectName();
    // An effect named like its class is labelled once, not twice.
    if (name == effect.className()) return std::string(name);
    return std::string(effect.className()) + " " + std::string(name);
}

}  // namespace cg
