/*
 * Accepts whatever casts to Floor, occupied or not; null is rejected.
 */
#include "abilities/filters/floor_filter.h"

#include "battle/floor.h"

namespace cg {

CG_DEFINE_CLASS(FloorFilter)

bool FloorFilter::isLegal(const Object* estimateGoal) const {
    return dynamic_cast<const Floor*>(estimateGoal) != nullptr;
}

}  // namespace cg
