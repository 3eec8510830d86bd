/*
 * Uses the owner's grid column as a hand slot number, after checking that the owner is on the
 * battlefield and a CardsPanel exists.
 */
#include "abilities/goals/get_same_x_card.h"

#include "abilities/owner_kind.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetSameXCard)

void GetSameXCard::get(GridObjectList& returnData, Entity* belongTo, EventData*) const {
    NotFloor& piece = ownerAs<NotFloor>(belongTo, className());
    CardsPanel* hand = CardsPanel::Single();
    if (hand && piece.IsInBattleField()) add(returnData, hand->getCard(piece.GridPosition().x));
}

}  // namespace cg
