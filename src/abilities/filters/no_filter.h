#pragma once
// NoFilter: keeps everything (with isSetNOT, nothing).
#include "abilities/filters/filter.h"

namespace cg {

class NoFilter : public Filter {
    CG_CLASS(NoFilter, Filter)
  public:
    bool isLegal(const Object*) const override { return true; }
};

}  // namespace cg
