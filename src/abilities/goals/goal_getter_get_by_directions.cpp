/*
 * Collects grid objects by stepping outwards from the owner's floor, one direction after another.
 * The event record plays no part; the live battle grid does, and without a battle nothing is
 * added.
 */
#include "abilities/goals/goal_getter_get_by_directions.h"

#include "abilities/owner_kind.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/utility/directions.h"

namespace cg {

CG_DEFINE_CLASS(GoalGetter_GetByDirections)

void GoalGetter_GetByDirections::describe(ClassBuilder<GoalGetter_GetByDirections>& c) {
    c.field("directions", &GoalGetter_GetByDirections::directions)
        .field("isFloorOrNotFloor", &GoalGetter_GetByDirections::isFloorOrNotFloor)
        .field("everyDirectionCount", &GoalGetter_GetByDirections::everyDirectionCount)
        .field("allCountCell", &GoalGetter_GetByDirections::allCountCell);
}

// An owner that is not a GridObject throws, while a piece without a current floor selects nothing.
void GoalGetter_GetByDirections::get(GridObjectList& returnData, Entity* belongTo, EventData*) const {
    GridObject& owner = ownerAs<GridObject>(belongTo, className());
    auto* center = dynamic_cast<Floor*>(&owner);
    if (!center) center = owner.CurrrentFloor();
    SceneController* sc = SceneController::SC();
    if (!center || !sc) return;
    const Vec2i origin = center->IntPosition();
    int found = 0;
    for (Directions d : directions) {
        for (int n = 1; n <= everyDirectionCount; ++n) {
            // Tested before each cell, so the default allCountCell of 0 takes nothing. With limit
            // 4 and 3 full cells per ray, the second ray gives one.
            if (found >= allCountCell) return;
            const Vec2i cell = Utility::getDirectionPointToVector(origin, d, n);
            Floor* floor = sc->isHaveGrid(cell) ? sc->getFloor(cell) : nullptr;
            if (!floor) break;
            GridObject* wanted = isFloorOrNotFloor ? static_cast<GridObject*>(floor) : sc->getNotFloor(cell);
            // An empty cell uses up a step but not the total.
            if (!wanted) continue;
            add(returnData, wanted);
            ++found;
        }
    }
}

}  // namespace cg
