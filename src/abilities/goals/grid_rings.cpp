/*
 * Turns a ring of cell positions into the floors or pieces that stand there, reading the live
 * scene controller on each call and keeping nothing between calls.
 */
#include "abilities/goals/grid_rings.h"

#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "core/utility/rings.h"

namespace cg::Utility {

std::vector<Floor*> getFloorsAround(Vec2i centerPosition, int circleOrder) {
    std::vector<Floor*> floors;
    SceneController* sc = SceneController::SC();
    if (!sc) return floors;
    // The grid is asked first, so getFloor never sees a cell outside it; skipped cells leave no
    // gaps, so an index is not a ring position.
    for (Vec2i cell : getPositionsAround(centerPosition, circleOrder))
        if (Floor* floor = sc->isHaveGrid(cell) ? sc->getFloor(cell) : nullptr) floors.push_back(floor);
    return floors;
}

std::vector<NotFloor*> getNotFloorsAround(Vec2i centerPosition, int circleOrder) {
    std::vector<NotFloor*> pieces;
    SceneController* sc = SceneController::SC();
    if (!sc) return pieces;
    for (Vec2i cell : getPositionsAround(centerPosition, circleOrder))
        if (NotFloor* piece = sc->isHaveGrid(cell) ? sc->getNotFloor(cell) : nullptr) pieces.push_back(piece);
    return pieces;
}

}  // namespace cg::Utility
