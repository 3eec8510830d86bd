/*
 * Accepts an object that casts to Floor and has no current piece; null and non-floors are
 * rejected.
 */
#include "abilities/filters/filt_empty_floor.h"

#include "battle/floor.h"

namespace cg {

CG_DEFINE_CLASS(FiltEmptyFloor)

bool FiltEmptyFloor::isLegal(const Object* estimateGoal) const {
    const auto* floor = dynamic_cast<const Floor*>(estimateGoal);
    return floor && floor->CurrentNotFloor() == nullptr;
}

}  // namespace cg
