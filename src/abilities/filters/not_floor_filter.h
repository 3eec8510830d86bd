#pragma once
// NotFloorFilter: keeps pieces, optionally only those whose tags compare with `tags` by
// `setEstimateSymbol`, of one camp, or of one template. A piece without any tag never matches a
// tag test.
#include <string>
#include <vector>

#include "abilities/filters/filter.h"
#include "core/enums/camps.h"
#include "core/enums/estimate_symbols.h"
#include "core/enums/not_floor_tags.h"

namespace cg {

class NotFloorFilter : public Filter {
    CG_CLASS(NotFloorFilter, Filter)
  public:
    std::string prefabNameFilt;
    SetEstimateSymbols setEstimateSymbol = SetEstimateSymbols::have1;
    std::vector<NotFloorTags> tags;
    bool isFiltByCamp = false;
    Camps camp = Camps::Player;

    bool isLegal(const Object* estimateGoal) const override;

    static void describe(ClassBuilder<NotFloorFilter>& c);
};

}  // namespace cg
