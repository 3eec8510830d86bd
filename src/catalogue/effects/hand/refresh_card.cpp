/*
 * Passes the goal pieces to the hand one at a time; a refresh ends before the next goal is
 * checked.
 */
#include "catalogue/effects/hand/refresh_card.h"

#include "battle/hand/cards_panel.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(RefreshCard)

Task RefreshCard::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        CardsPanel* hand = CardsPanel::Single();
        if (!hand) co_return;
        // Checked inside the loop, since an earlier refresh may have ended this piece.
        Weak<NotFloor> card = effect_support::livePiece(goal);
        if (!card) continue;
        co_await effect_support::onSceneController(hand->refreshCard(card), "refreshCard");
    }
}

}  // namespace cg
