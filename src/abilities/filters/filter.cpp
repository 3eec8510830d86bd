/*
 * Base of the candidate filters: subclasses supply a single-object test, and the static methods
 * chain filters over a list.
 */
#include "abilities/filters/filter.h"

namespace cg {

CG_DEFINE_CLASS(Filter)

void Filter::describe(ClassBuilder<Filter>& c) {
    c.field("isSetNOT", &Filter::isSetNOT).field("objectTypeFullName", &Filter::objectTypeFullName);
}

Candidates Filter::filt(const Candidates& list) const {
    Candidates kept;
    for (const Weak<Object>& element : list)
        if (isLegal(element.get()) != isSetNOT) kept.push_back(element);
    return kept;
}

Candidates Filter::filt(const FilterList& filters, const Candidates& list) {
    Candidates result = list;
    for (const auto& filter : filters)
        if (filter) result = filter->filt(result);
    return result;
}

bool Filter::isLegal(const FilterList& filters, Object* estimateGoal) {
    // Going through filt rather than each filter's isLegal applies isSetNOT and any overridden
    // filt. An empty filter list accepts the object.
    return !filt(filters, Candidates{Weak<Object>(estimateGoal)}).empty();
}

}  // namespace cg
