/*
 * Applies conditions to candidate lists. Both static helpers go through the virtual filt, so a
 * condition that replaces the whole-list step also takes effect when a single object is tested.
 */
#include "abilities/conditions/condition.h"

namespace cg {

CG_DEFINE_CLASS(Condition)

void Condition::describe(ClassBuilder<Condition>& c) {
    c.field("isSetNOT", &Condition::isSetNOT);
}

Candidates Condition::filt(const Candidates& list) const {
    Candidates kept;
    // Empty references are judged too, as null. A condition that answers false for null therefore
    // keeps them when isSetNOT is true.
    for (const Weak<Object>& element : list)
        if (isLegal(element.get()) != isSetNOT) kept.push_back(element);
    return kept;
}

Candidates Condition::filt(const ConditionList& conditions, const Candidates& list) {
    Candidates result = list;
    for (const auto& condition : conditions)
        if (condition) result = condition->filt(result);
    return result;
}

// With no conditions the one element survives, so the answer is true even for null.
bool Condition::isLegal(const ConditionList& conditions, Object* estimateGoal) {
    return !filt(conditions, Candidates{Weak<Object>(estimateGoal)}).empty();
}

}  // namespace cg
