/*
 * Draws from the whole list at once through Utility::randomSelect, so the per-object loop of
 * Condition::filt is not used here.
 */
#include "abilities/conditions/condition_random_value.h"

#include "core/utility/selection.h"

namespace cg {

CG_DEFINE_CLASS(Condition_RandomValue)

void Condition_RandomValue::describe(ClassBuilder<Condition_RandomValue>& c) {
    c.field("count", &Condition_RandomValue::count);
}

Candidates Condition_RandomValue::filt(const Candidates& list) const {
    return Utility::randomSelect(list, count);
}

}  // namespace cg
