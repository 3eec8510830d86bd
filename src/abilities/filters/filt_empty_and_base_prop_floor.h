#pragma once
// FiltEmptyAndBasePropFloor: the floors with no piece on them, then the floors whose piece is
// tagged Base, each group in input order. With isSetNOT: every other element, in input order. It
// has no single-object test (isLegal is always false).
#include "abilities/filters/filter.h"

namespace cg {

class FiltEmptyAndBasePropFloor : public Filter {
    CG_CLASS(FiltEmptyAndBasePropFloor, Filter)
  public:
    Candidates filt(const Candidates& list) const override;
    bool isLegal(const Object*) const override { return false; }
};

}  // namespace cg
