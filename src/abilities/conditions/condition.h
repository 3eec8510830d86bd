#pragma once
// Condition: judges or thins out a list of candidate objects without looking at the event.
// isSetNOT inverts the verdict of the default filt. A list of conditions applies its members in
// order, each to the result of the previous one.
#include <memory>
#include <vector>

#include "abilities/candidates.h"
#include "core/registry/data_asset.h"

namespace cg {

class Condition;
using ConditionList = std::vector<std::shared_ptr<Condition>>;

class Condition : public DataAsset {
    CG_CLASS(Condition, DataAsset)
  public:
    bool isSetNOT = false;

    virtual bool isLegal(const Object* estimateGoal) const = 0;
    // The elements whose isLegal differs from isSetNOT, in input order.
    virtual Candidates filt(const Candidates& list) const;

    // Each condition of `conditions` thins the result of the previous one, starting from a copy of
    // the list; a missing entry is skipped.
    static Candidates filt(const ConditionList& conditions, const Candidates& list);
    template <typename T>
    static std::vector<Weak<T>> filt(const ConditionList& conditions, const std::vector<Weak<T>>& list) {
        return fromCandidates<T>(filt(conditions, toCandidates(list)));
    }
    // Whether the one-element list survives the whole list.
    static bool isLegal(const ConditionList& conditions, Object* estimateGoal);

    static void describe(ClassBuilder<Condition>& c);
};

}  // namespace cg
