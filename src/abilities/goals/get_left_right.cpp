/*
 * Looks up the cells one column to either side of the owner in its own row and mixes pieces and
 * floors in one result: an owner at (2,3) reads (1,3), then (3,3).
 */
#include "abilities/goals/get_left_right.h"

#include "abilities/owner_kind.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(GetLeftRight)

void GetLeftRight::get(GridObjectList& returnData, Entity* belongTo, EventData*) const {
    const Vec2i cell = ownerAs<GridObject>(belongTo, className()).GridPosition();
    SceneController* sc = SceneController::SC();
    if (!sc) return;
    add(returnData, sc->getNotFloor(cell.x - 1, cell.y));
    add(returnData, sc->getFloor(cell.x - 1, cell.y));
    add(returnData, sc->getNotFloor(cell.x + 1, cell.y));
    add(returnData, sc->getFloor(cell.x + 1, cell.y));
}

}  // namespace cg
