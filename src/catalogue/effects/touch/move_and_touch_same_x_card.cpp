/*
 * Runs the goals' own travel-and-touch coroutines one after another. Each goal is tested for life
 * when its turn comes, so pieces lost during an earlier wait are skipped, and the raw pointer is
 * not used after its wait.
 */
#include "catalogue/effects/touch/move_and_touch_same_x_card.h"

#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(MoveAndTouchSameXCard)

Task MoveAndTouchSameXCard::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* piece = effect_support::livePiece(goal);
        if (!piece) continue;
        co_await effect_support::onController(piece->moveAndTouchSameXCard(), "moveAndTouchSameXCard");
    }
}

}  // namespace cg
