/*
 * Holds two counters on the owner up by one until that piece moves. The counters are lowered in
 * beforeDestroyThis and not in the move handler, so the ability gives them back however it ends.
 */
#include "catalogue/builtins/states/fly_ability.h"

#include "battle/events/grid_move_event.h"
#include "battle/not_floor.h"
#include "catalogue/builtins/builtin_tasks.h"

namespace cg {

CG_DEFINE_CLASS(FlyAbility)

void FlyAbility::start() {
    Ability::start();
    listen(EventEnums::OnGridMove, invokeListener());
    auto* owner = dynamic_cast<NotFloor*>(BelongTo());
    if (!owner) return;
    if (!isReload) {
        ++owner->letFlyCount;
        ++owner->letDontNextTurnOnDragCount;
    }
    // Set for a restored ability too, because it must also lower the counts when it goes.
    lifted_ = owner;
}

void FlyAbility::beforeDestroyThis() {
    Ability::beforeDestroyThis();
    if (NotFloor* owner = lifted_.get()) {
        --owner->letFlyCount;
        --owner->letDontNextTurnOnDragCount;
    }
    lifted_.reset();
}

Task FlyAbility::invokeAbility(EventData& data) {
    auto* move = dynamic_cast<GridMoveEvent*>(&data);
    if (!move || IsThisDestroyed() || !move->WhoMove || move->WhoMove.get() != BelongTo()) return Task{};
    destroyGameObject();
    return builtin::oneFrame();
}

}  // namespace cg
