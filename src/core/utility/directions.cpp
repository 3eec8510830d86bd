/*
 * Converts vectors to directions, turns directions, and steps or measures between cells. Every
 * turn finds its direction's index in DIRECTIONS, shifts it and reads the same list again, so the
 * turns depend on that list staying in clockwise order. Bad input is handled in two ways: the
 * vector conversions and the turns throw, while the angle and the cell step fall back to a fixed
 * answer.
 */
#include "core/utility/directions.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>

#include "core/common_constants_data.h"
#include "platform/error.h"

namespace cg::Utility {
namespace {

// The index of d in the clockwise list; throws for a value outside the enumeration.
int clockwiseIndex(Directions d) {
    const auto& all = CommonConstantsData::DIRECTIONS;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (all[static_cast<std::size_t>(i)] == d) return i;
    throw GameError(fmt::format("not a direction: {}", static_cast<int>(d)));
}

Directions clockwiseAt(int index) {
    const auto& all = CommonConstantsData::DIRECTIONS;
    const int n = static_cast<int>(all.size());
    // The % operator keeps the sign of its left side, so n is added before a second %: with n = 4,
    // index -1 becomes (-1 + 4) % 4 = 3, and index 5 becomes 1.
    return all[static_cast<std::size_t>(((index % n) + n) % n)];
}

}  // namespace

Directions vectorToDirection(Vec2i v) {
    if (v == Vec2i{0, 1}) return Directions::Up;
    if (v == Vec2i{1, 0}) return Directions::Right;
    if (v == Vec2i{0, -1}) return Directions::Down;
    if (v == Vec2i{-1, 0}) return Directions::Left;
    throw GameError("只能是 (1,0)(0,1)(-1,0)(0,-1)");
}

Directions vectorToDirection(float x, float y) {
    // The two tests agree when both parts are 0 or neither is, so (0, 0) and (2, 3) throw. Length
    // does not matter here: (0, -2.5) gives Down, while the cell overload accepts length 1 only.
    if ((x == 0) == (y == 0)) throw GameError("必须有且仅有一个为0");
    if (y > 0) return Directions::Up;
    if (x > 0) return Directions::Right;
    if (y < 0) return Directions::Down;
    return Directions::Left;
}

Directions vectorToDirection(Vec2 v) {
    return vectorToDirection(v.x, v.y);
}

Directions getInverseDirection(Directions d) {
    // Two steps in a circle of four are half a turn, whichever way they are counted.
    return clockwiseAt(clockwiseIndex(d) + 2);
}

Directions RightDirection(Directions d) {
    return clockwiseAt(clockwiseIndex(d) + 1);
}

Directions LeftDirection(Directions d) {
    return clockwiseAt(clockwiseIndex(d) - 1);
}

std::vector<Directions> LeftAndRightDirection(Directions d) {
    return {LeftDirection(d), RightDirection(d)};
}

float getAngleFromDirection(Directions d) {
    switch (d) {
        case Directions::Right:
            return 0;
        case Directions::Up:
            return 90;
        case Directions::Down:
            return 270;
        default:
            return 180;
    }
}

Vec2i getDirectionPointToVector(Vec2i position, Directions d, int howManyGrid) {
    switch (d) {
        case Directions::Up:
            return {position.x, position.y + howManyGrid};
        case Directions::Right:
            return {position.x + howManyGrid, position.y};
        case Directions::Down:
            return {position.x, position.y - howManyGrid};
        case Directions::Left:
            return {position.x - howManyGrid, position.y};
    }
    // The switch has no default, so a value that matches no case ends up here.
    return position;
}

Vec2i getDirectionPointToVector(int x, int y, Directions d, int howManyGrid) {
    return getDirectionPointToVector(Vec2i{x, y}, d, howManyGrid);
}

int getTwoPositionGridDistance(Vec2i p1, Vec2i p2) {
    // From (1, 2) to (4, 0) this is 3 + 2 = 5.
    return std::abs(p1.x - p2.x) + std::abs(p1.y - p2.y);
}

float getMoveTimeBetweenTwoPosition(Vec2 p1, Vec2 p2, float oneGridMoveTime) {
    // From (0, 0) to (3, 4) at 0.5 per cell this is 5 * 0.5 = 2.5.
    return (p1 - p2).length() * oneGridMoveTime;
}

bool isInteger(float f) {
    // Truncating an infinity gives the same infinity, so the finite test is what rejects it.
    return std::isfinite(f) && std::trunc(f) == f;
}

bool isIntVector2(Vec2 v) {
    return isInteger(v.x) && isInteger(v.y);
}

}  // namespace cg::Utility
