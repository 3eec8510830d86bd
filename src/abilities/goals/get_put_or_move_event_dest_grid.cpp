/*
 * Works in two stages: the event record is reduced to one destination floor, then getWhatThing
 * picks what to return for that floor. With no floor found, the second stage is skipped.
 */
#include "abilities/goals/get_put_or_move_event_dest_grid.h"

#include "battle/events/put_card_event.h"
#include "battle/events/touch_event.h"
#include "battle/floor.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(GetPutOrMoveEventDestGrid)

void GetPutOrMoveEventDestGrid::describe(ClassBuilder<GetPutOrMoveEventDestGrid>& c) {
    c.field("getWhatThing", &GetPutOrMoveEventDestGrid::getWhatThing);
}

void GetPutOrMoveEventDestGrid::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    Floor* dest = nullptr;
    // Two kinds of record are accepted, so each is tried by dynamic_cast; a null eventData matches
    // neither and leaves dest null.
    if (auto* touch = dynamic_cast<TouchEvent*>(eventData)) {
        if (NotFloor* second = touch->Toucher2.get()) dest = second->CurrrentFloor();
    } else if (auto* put = dynamic_cast<PutCardEvent*>(eventData)) {
        if (SceneController* sc = SceneController::SC()) dest = sc->getFloor(put->Position);
    }
    if (!dest) return;
    switch (getWhatThing) {
        case GetWhat::Floor:
            add(returnData, dest);
            break;
        case GetWhat::NotFloor:
            add(returnData, dest->CurrentNotFloor());
            break;
        case GetWhat::SameXCard:
            // The floor's column doubles as the hand slot number: a destination at (3,2) asks for
            // the card of slot 3.
            if (CardsPanel* hand = CardsPanel::Single())
                add(returnData, hand->getCard(dest->GridPosition().x));
            break;
    }
}

}  // namespace cg
