#include "battle/input/board_points.h"

#include <algorithm>
#include <cmath>

#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "battle/waves/stage_standing.h"

namespace cg {

namespace {
// A coordinate far beyond any grid (or not a number) reads as a cell far outside it.
int cellCoordinate(float v) {
    constexpr float kFar = 1e6f;
    if (std::isnan(v)) return -static_cast<int>(kFar);
    return roundHalfEven(std::clamp(v, -kFar, kFar));
}
}  // namespace

Vec2i BoardPoints::cellAt(Vec2 world) {
    return {cellCoordinate(world.x), cellCoordinate(world.y)};
}

Floor* BoardPoints::floorAt(Vec2 world) {
    SceneController* sc = SceneController::SC();
    return sc ? sc->getFloor(cellAt(world)) : nullptr;
}

Vec2 BoardPoints::pointOf(const Extension& object) {
    return object.Position();
}

}  // namespace cg
