/*
 * Maps the owner card's hand slot to a grid column and collects floors or pieces from the columns
 * around it. An owner that is null or no NotFloor is answered with an empty result, not an error.
 */
#include "abilities/goals/get_grid_object_if_belong_to_in_hand.h"

#include <algorithm>

#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(GetGridObjectIfBelongToInHand)

void GetGridObjectIfBelongToInHand::describe(ClassBuilder<GetGridObjectIfBelongToInHand>& c) {
    c.field("isNeedSameXColumn", &GetGridObjectIfBelongToInHand::isNeedSameXColumn)
        .field("radius", &GetGridObjectIfBelongToInHand::radius)
        .field("isFloorOrNotFloor", &GetGridObjectIfBelongToInHand::isFloorOrNotFloor);
}

void GetGridObjectIfBelongToInHand::get(GridObjectList& returnData, Entity* belongTo, EventData*) const {
    auto* card = dynamic_cast<NotFloor*>(belongTo);
    SceneController* sc = SceneController::SC();
    if (!card || !sc || !card->IsInCardsPanel()) return;
    const int x = card->CardGridOrder();
    // Both ends are clamped to the grid: slot 1 with radius 2 on 5 columns covers 0 to 3, and
    // without isNeedSameXColumn that leaves 0, 2 and 3. Radius 0 without that flag yields nothing.
    for (int column = std::max(0, x - radius); column <= std::min(x + radius, sc->xColumn - 1); ++column) {
        if (column == x && !isNeedSameXColumn) continue;
        for (int y = 0; y < sc->yRow; ++y) {
            if (isFloorOrNotFloor)
                add(returnData, sc->getFloor(column, y));
            else
                add(returnData, sc->getNotFloor(column, y));
        }
    }
}

}  // namespace cg
