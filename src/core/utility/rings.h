#pragma once
// Rings of cells around a centre cell, walked clockwise from the top cell.
#include <vector>

#include "platform/vec.h"

namespace cg::Utility {

// The diamond ring at grid distance exactly circleOrder: 4r cells from (cx, cy+r) clockwise,
// so order 1 is Up, Right, Down, Left. Order 0 gives [centre]; a negative order gives an empty
// list and logs "执行次数超过上限".
std::vector<Vec2i> getPositionsAround(Vec2i centerPosition, int circleOrder);
std::vector<Vec2i> getPositionsAround(int x, int y, int circleOrder);

// The square ring at chessboard distance exactly circleOrder: 8r cells from (cx, cy+r) clockwise
// (right along the top edge first). Order 0 gives [centre]; a negative order gives an empty list
// and logs "执行次数超过上限".
std::vector<Vec2i> getPositionsBySquareCircleOrder(Vec2i centerPosition, int circleOrder);

}  // namespace cg::Utility
