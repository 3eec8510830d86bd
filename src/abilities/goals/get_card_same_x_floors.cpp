/*
 * Uses the owner card's hand slot number as a grid column and tests the card against the floors
 * there one by one.
 */
#include "abilities/goals/get_card_same_x_floors.h"

#include "abilities/owner_kind.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(GetCardSameXFloors)

void GetCardSameXFloors::get(GridObjectList& returnData, Entity* belongTo, EventData*) const {
    NotFloor& card = ownerAs<NotFloor>(belongTo, className());
    SceneController* sc = SceneController::SC();
    const int order = card.CardGridOrder();
    // A negative slot number names no column, so the lookup below must not be reached with it.
    if (!sc || order < 0) return;
    for (Floor* floor : sc->getFloorColumn(order)) {
        if (!floor || floor->GridPosition().y == 0) continue;
        const PutCardSuccessInfo info = sc->isCardCanPutOnDestFloor(card, *floor);
        // Both the floor and whatever stands on it must accept the card.
        if (info.IsDestFloorReceivePut && info.IsDestNotFloorReceivePut) add(returnData, floor);
    }
}

}  // namespace cg
