/*
 * Kills the goal pieces in two passes, so that the listeners of every death have finished before
 * this effect destroys the first piece.
 */
#include "catalogue/effects/creation/set_dead.h"

#include "battle/battle_tasks.h"
#include "battle/events/dead_event.h"
#include "catalogue/effects/effect_targets.h"

namespace cg {

CG_DEFINE_CLASS(SetDead)

Task SetDead::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_targets::livePiece(goal);
        if (!g) continue;
        auto record = std::make_shared<DeadEvent>();
        record->Changer = belongTo;
        record->WhoDead = g;
        co_await BattleTasks::notify(EventEnums::OnDead, record);
    }
    // Each goal is looked up again, because a listener may have destroyed it during the waits.
    for (const Weak<GridObject>& goal : goals)
        if (NotFloor* g = effect_targets::livePiece(goal)) g->destroyGameObject();
}

}  // namespace cg
