/*
 * Accepts a piece that passes the tag, camp and prefab name tests; each test is skipped when its
 * setting is empty or off, so a default filter accepts any piece.
 */
#include "abilities/filters/not_floor_filter.h"

#include "battle/not_floor.h"
#include "core/utility/estimates.h"

namespace cg {

CG_DEFINE_CLASS(NotFloorFilter)

void NotFloorFilter::describe(ClassBuilder<NotFloorFilter>& c) {
    c.field("prefabNameFilt", &NotFloorFilter::prefabNameFilt)
        .field("setEstimateSymbol", &NotFloorFilter::setEstimateSymbol)
        .field("tags", &NotFloorFilter::tags)
        .field("isFiltByCamp", &NotFloorFilter::isFiltByCamp)
        .field("camp", &NotFloorFilter::camp);
}

bool NotFloorFilter::isLegal(const Object* estimateGoal) const {
    const auto* piece = dynamic_cast<const NotFloor*>(estimateGoal);
    if (!piece) return false;
    if (!tags.empty()) {
        // The set comparison refuses an empty list: a piece without tags shares none of them.
        if (piece->Tags().empty() || !Utility::estimateSet(piece->Tags(), setEstimateSymbol, tags))
            return false;
    }
    // The camp is compared only when the flag is set, so a value left in `camp` has no effect by
    // itself.
    if (isFiltByCamp && piece->camp != camp) return false;
    // The name must match exactly.
    return prefabNameFilt.empty() || prefabNameFilt == piece->PrefabName();
}

}  // namespace cg
