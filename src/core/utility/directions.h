#pragma once
// Direction arithmetic on grid cells: Up adds 1 to y, Right adds 1 to x.
#include <vector>

#include "core/enums/directions.h"
#include "platform/vec.h"

namespace cg::Utility {

// (0,1) Up, (1,0) Right, (0,-1) Down, (-1,0) Left; any other vector throws
// GameError("只能是 (1,0)(0,1)(-1,0)(0,-1)").
Directions vectorToDirection(Vec2i v);
// Exactly one of x and y must be 0, else GameError("必须有且仅有一个为0"); then y > 0 Up,
// else x > 0 Right, else y < 0 Down, else Left.
Directions vectorToDirection(float x, float y);
Directions vectorToDirection(Vec2 v);

// Up and Down, Left and Right swapped. A value outside the enumeration throws GameError.
Directions getInverseDirection(Directions d);
// The next (clockwise) and previous (counter-clockwise) direction, wrapping. A value outside the
// enumeration throws GameError.
Directions RightDirection(Directions d);
Directions LeftDirection(Directions d);
// [left, right].
std::vector<Directions> LeftAndRightDirection(Directions d);

// Degrees: Right 0, Up 90, Down 270, Left (and any other value) 180.
float getAngleFromDirection(Directions d);

// The cell howManyGrid steps away in direction d; a value outside the enumeration gives the
// position unchanged. No grid bound is checked.
Vec2i getDirectionPointToVector(Vec2i position, Directions d, int howManyGrid = 1);
Vec2i getDirectionPointToVector(int x, int y, Directions d, int howManyGrid = 1);

// Grid (Manhattan) distance.
int getTwoPositionGridDistance(Vec2i p1, Vec2i p2);
// Straight-line distance times the time of a one-cell move: the duration of a move animation.
float getMoveTimeBetweenTwoPosition(Vec2 p1, Vec2 p2, float oneGridMoveTime);

// Whether a float has no fractional part; infinities and NaN are not integers.
bool isInteger(float f);
bool isIntVector2(Vec2 v);

}  // namespace cg::Utility
