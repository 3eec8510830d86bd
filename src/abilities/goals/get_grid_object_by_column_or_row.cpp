/*
 * Selects whole lines of the grid by number and adds the contents of their cells. The owner and
 * the event play no part, so the result depends on the fields, the grid and, with isRandom, one
 * draw.
 */
#include "abilities/goals/get_grid_object_by_column_or_row.h"

#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(GetGridObjectByColumnOrRow)

void GetGridObjectByColumnOrRow::describe(ClassBuilder<GetGridObjectByColumnOrRow>& c) {
    c.field("isByColumnOrRow", &GetGridObjectByColumnOrRow::isByColumnOrRow)
        .field("minOrder", &GetGridObjectByColumnOrRow::minOrder)
        .field("maxOrder", &GetGridObjectByColumnOrRow::maxOrder)
        .field("isRandom", &GetGridObjectByColumnOrRow::isRandom)
        .field("isFloorOrNotFloor", &GetGridObjectByColumnOrRow::isFloorOrNotFloor);
}

void GetGridObjectByColumnOrRow::get(GridObjectList& returnData, Entity*, EventData*) const {
    SceneController* sc = SceneController::SC();
    // An inverted range ends here, before the draw, so it uses up no random number.
    if (!sc || maxOrder < minOrder) return;
    int first = minOrder;
    int last = maxOrder;
    // One draw sets both ends, so the loop below covers a single line.
    if (isRandom) first = last = sc->RandomValueGenerator().range(minOrder, maxOrder + 1);
    for (int line = first; line <= last; ++line) {
        const int count = isByColumnOrRow ? sc->yRow : sc->xColumn;
        for (int i = 0; i < count; ++i) {
            const Vec2i cell = isByColumnOrRow ? Vec2i{line, i} : Vec2i{i, line};
            if (isFloorOrNotFloor)
                add(returnData, sc->getFloor(cell));
            else
                add(returnData, sc->getNotFloor(cell));
        }
    }
}

}  // namespace cg
