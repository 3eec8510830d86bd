#pragma once
// Where things of the board are in world coordinates, for the pointer: a grid object on cell
// (x, y) stands at world point (x, y); the pointer's cell is its world point rounded to the
// nearest integers, halves to the even integer (so 0.5 is cell 0 and 1.5 is cell 2).
#include "platform/vec.h"

namespace cg {

class Extension;
class Floor;

struct BoardPoints {
    // The world point of a cell: where its floor and a piece standing on it are.
    static Vec2 cellPoint(Vec2i cell) { return Vec2(cell); }
    // The cell under a world point (it may lie outside the grid).
    static Vec2i cellAt(Vec2 world);
    // The floor of the cell under a world point, through the scene controller; nothing outside
    // the grid or without a battle.
    static Floor* floorAt(Vec2 world);
    // Where a piece, a hand card or a floor is drawn now: its world position.
    static Vec2 pointOf(const Extension& object);
};

}  // namespace cg
