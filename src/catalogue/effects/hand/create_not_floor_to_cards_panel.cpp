/*
 * Finds the hand slot through the owner card at the moment the effect runs and has the hand make
 * the new card at that slot's order.
 */
#include "catalogue/effects/hand/create_not_floor_to_cards_panel.h"

#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(CreateNotFloorToCardsPanel)

void CreateNotFloorToCardsPanel::describe(ClassBuilder<CreateNotFloorToCardsPanel>& c) {
    c.field("createWhat", &CreateNotFloorToCardsPanel::createWhat)
        .field("useTimes", &CreateNotFloorToCardsPanel::useTimes);
}

Task CreateNotFloorToCardsPanel::effct(Weak<Entity> belongTo, Goals /*goals*/,
                                       Weak<EventData> /*eventData*/) {
    CardsPanel* hand = CardsPanel::Single();
    NotFloor* card = effect_support::livePiece(belongTo);
    CardGrid* slot = card ? CardsPanel::slotOf(*card) : nullptr;
    const NotFloor* made = createWhat.component();
    // The use count is set on the object the hand returns, not on the const template, so
    // createWhat stays as authored for the next run.
    if (hand && slot && made) hand->createNotFloorToCardGrid(*made, slot->Order()).setUseTimes(useTimes);
    co_return;
}

}  // namespace cg
