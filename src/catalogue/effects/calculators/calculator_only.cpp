/*
 * Supplies the failing task for effects without a task form.
 */
#include "catalogue/effects/calculators/calculator_only.h"

#include <string>

#include "abilities/ability/effection.h"
#include "catalogue/effects/formula/effect_formula.h"
#include "platform/error.h"

namespace cg {

Task refuseTaskForm(const Effection& effect) {
    const std::string label = EffectFormula::effectLabel(effect);
    throw GameError(label + ": not implemented as a task; it acts only on a calculate event");
    // Unreachable, but it makes this a coroutine, so the throw happens inside the task.
    co_return;
}

}  // namespace cg
