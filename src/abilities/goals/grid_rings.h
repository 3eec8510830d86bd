#pragma once
// The floors and pieces on a ring of cells around a centre (the diamond rings of
// Utility::getPositionsAround, in their order), on the live battle grid. Cells outside the grid
// and empty cells are skipped; without a battle the rings are empty.
#include <vector>

#include "platform/vec.h"

namespace cg {

class Floor;
class NotFloor;

namespace Utility {

std::vector<Floor*> getFloorsAround(Vec2i centerPosition, int circleOrder);
std::vector<NotFloor*> getNotFloorsAround(Vec2i centerPosition, int circleOrder);

}  // namespace Utility
}  // namespace cg
