#pragma once
// FiltEmptyFloor: keeps floors with no piece on them.
#include "abilities/filters/filter.h"

namespace cg {

class FiltEmptyFloor : public Filter {
    CG_CLASS(FiltEmptyFloor, Filter)
  public:
    bool isLegal(const Object* estimateGoal) const override;
};

}  // namespace cg
