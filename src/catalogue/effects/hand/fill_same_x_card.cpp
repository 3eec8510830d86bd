/*
 * Walks the goals one after another and has the hand deal a card into each goal's column if the
 * slot there is empty. Each draw is awaited first, so a second goal in the same column sees what
 * the first draw left.
 */
#include "catalogue/effects/hand/fill_same_x_card.h"

#include "battle/hand/card_grid.h"
#include "battle/hand/cards_panel.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(FillSameXCard)

Task FillSameXCard::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        // Looked up again for each goal, because the hand may go while the previous draw is
        // awaited.
        CardsPanel* hand = CardsPanel::Single();
        if (!hand) co_return;
        GridObject* object = effect_support::liveGridObject(goal);
        if (!object) continue;
        const int column = object->gridPosition.x;
        CardGrid* slot = hand->getCardGrid(column);
        if (!slot || slot->CurrentCard()) continue;
        co_await effect_support::onSceneController(hand->addNextCardAndCardFly(column),
                                                   "addNextCardAndCardFly");
    }
}

}  // namespace cg
