/*
 * Uses a live goal only for its column and refreshes the hand slot there, one goal after another.
 */
#include "catalogue/effects/hand/refresh_same_x_card.h"

#include "battle/hand/cards_panel.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(RefreshSameXCard)

Task RefreshSameXCard::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        CardsPanel* hand = CardsPanel::Single();
        if (!hand) co_return;
        GridObject* object = effect_support::liveGridObject(goal);
        if (!object) continue;
        // Duplicates are not filtered: goals at (2,1) and (2,3) both give column 2, so that slot
        // is refreshed twice.
        co_await effect_support::onSceneController(hand->refreshCard(object->gridPosition.x), "refreshCard");
    }
}

}  // namespace cg
