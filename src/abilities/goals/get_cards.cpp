/*
 * Walks the slots of the single CardsPanel and passes each slot's current card to add; without a
 * panel the result is empty.
 */
#include "abilities/goals/get_cards.h"

#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetCards)

void GetCards::get(GridObjectList& returnData, Entity*, EventData*) const {
    CardsPanel* hand = CardsPanel::Single();
    if (!hand) return;
    for (CardGrid* slot : hand->CardGrids()) add(returnData, slot->CurrentCard());
}

}  // namespace cg
