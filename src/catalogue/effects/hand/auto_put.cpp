/*
 * Resolves the owner to a live card in a hand slot and the first goal to a floor, then awaits the
 * hand's put of that card on the floor's cell.
 */
#include "catalogue/effects/hand/auto_put.h"

#include "battle/floor.h"
#include "battle/hand/cards_panel.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(AutoPut)

Task AutoPut::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    CardsPanel* hand = CardsPanel::Single();
    Weak<NotFloor> card = effect_support::livePiece(belongTo);
    // The test for an empty list must come before goals.front() below, which is undefined without
    // a first element.
    if (!hand || !card || !CardsPanel::slotOf(*card) || goals.empty()) co_return;
    auto* floor = dynamic_cast<Floor*>(effect_support::liveGridObject(goals.front()));
    if (!floor) co_return;
    co_await effect_support::onController(hand->putCardCoro(card, floor->gridPosition, PutCardTypes::Auto, 0),
                                          "putCardCoro");
}

}  // namespace cg
