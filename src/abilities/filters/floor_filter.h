#pragma once
// FloorFilter: keeps floors.
#include "abilities/filters/filter.h"

namespace cg {

class FloorFilter : public Filter {
    CG_CLASS(FloorFilter, Filter)
  public:
    bool isLegal(const Object* estimateGoal) const override;
};

}  // namespace cg
