#pragma once
// Filter: keeps the candidates of a kind (floors, empty floors, pieces with given tags, camp or
// template). isSetNOT inverts the verdict. A list of filters applies its members in order; an
// empty list keeps everything.
#include <memory>
#include <vector>

#include "abilities/candidates.h"
#include "core/registry/data_asset.h"

namespace cg {

class Filter;
using FilterList = std::vector<std::shared_ptr<Filter>>;

class Filter : public DataAsset {
    CG_CLASS(Filter, DataAsset)
  public:
    bool isSetNOT = false;
    // Authored, read by nothing.
    std::string objectTypeFullName;

    // The elements whose isLegal differs from isSetNOT, in input order.
    virtual Candidates filt(const Candidates& list) const;
    virtual bool isLegal(const Object* estimateGoal) const = 0;

    // Each filter of `filters` thins the result of the previous one, starting from a copy of the
    // list; a missing entry is skipped.
    static Candidates filt(const FilterList& filters, const Candidates& list);
    template <typename T>
    static std::vector<Weak<T>> filt(const FilterList& filters, const std::vector<Weak<T>>& list) {
        return fromCandidates<T>(filt(filters, toCandidates(list)));
    }
    template <typename T>
    std::vector<Weak<T>> filtAs(const std::vector<Weak<T>>& list) const {
        return fromCandidates<T>(filt(toCandidates(list)));
    }
    // Whether the one object survives the whole list.
    static bool isLegal(const FilterList& filters, Object* estimateGoal);

    static void describe(ClassBuilder<Filter>& c);
};

}  // namespace cg
