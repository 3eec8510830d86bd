/*
 * Compares the x coordinates of candidate and owner.
 */
#include "abilities/event_goal_conditions/is_same_column_with_belong_to.h"

#include "abilities/owner_kind.h"

namespace cg {

CG_DEFINE_CLASS(IsSameColumnWithBelongTo)

bool IsSameColumnWithBelongTo::isLegal(GridObject* estimateGoal, Entity* belongTo, EventData*) const {
    // The owner is resolved before the candidate is tested, so this runs even for a null
    // candidate.
    const GridObject& owner = ownerAs<GridObject>(belongTo, className());
    return estimateGoal && estimateGoal->GridPosition().x == owner.GridPosition().x;
}

}  // namespace cg
