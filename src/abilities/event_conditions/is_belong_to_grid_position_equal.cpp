/*
 * Compares one coordinate of the owner's current grid cell with a configured number, ignoring the
 * event.
 */
#include "abilities/event_conditions/is_belong_to_grid_position_equal.h"

#include "abilities/owner_kind.h"
#include "battle/grid_object.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToGridPositionEqual)

void IsBelongToGridPositionEqual::describe(ClassBuilder<IsBelongToGridPositionEqual>& c) {
    c.field("isEstimateXOrY", &IsBelongToGridPositionEqual::isEstimateXOrY)
        .field("equalHowMany", &IsBelongToGridPositionEqual::equalHowMany);
}

bool IsBelongToGridPositionEqual::isOk(Entity* belongTo, EventData*) const {
    const Vec2i cell = ownerAs<GridObject>(belongTo, className()).GridPosition();
    // Only one axis is tested: with equalHowMany 2, cell (2, 5) passes when isEstimateXOrY is set
    // and fails otherwise.
    return (isEstimateXOrY ? cell.x : cell.y) == equalHowMany;
}

}  // namespace cg
