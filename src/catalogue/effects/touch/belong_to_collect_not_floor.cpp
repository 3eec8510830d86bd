/*
 * Pulls goal pieces one after another onto the owner's cell and removes them. Both sides are held
 * by weak handles and rechecked around the waits, because pieces can vanish while the coroutine is
 * suspended. The event record refers to both pieces, so the collected one is destroyed only after
 * the notification has finished.
 */
#include "catalogue/effects/touch/belong_to_collect_not_floor.h"

#include "battle/battle_tasks.h"
#include "battle/events/collect_not_floor_event.h"
#include "catalogue/effects/effect_support.h"
#include "core/battle_durations.h"

namespace cg {

CG_DEFINE_CLASS(BelongToCollectNotFloor)

void BelongToCollectNotFloor::describe(ClassBuilder<BelongToCollectNotFloor>& c) {
    c.field("isTouch", &BelongToCollectNotFloor::isTouch);
}

Task BelongToCollectNotFloor::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    const bool touch = isTouch;
    Weak<NotFloor> owner = effect_support::livePiece(belongTo);
    for (const Weak<GridObject>& goal : goals) {
        // Tested for each goal, since the owner may have gone during the previous round's waits
        // and its cell is read below.
        if (!effect_support::livePiece(owner.get())) co_return;
        Weak<NotFloor> collected = effect_support::livePiece(goal);
        if (!collected || collected.get() == owner.get()) continue;

        const float time = BattleDurations::fillTime;
        (void)collected->Move(Vec2(owner->gridPosition), time);
        co_await waitSeconds(time);
        if (touch) co_await BattleTasks::touch(collected, owner);

        auto record = std::make_shared<CollectNotFloorEvent>();
        record->Collector = owner;
        record->BeCollecteder = collected;
        co_await BattleTasks::notify(EventEnums::CollectNotFloor, record);
        // The touch or a listener may already have removed the piece, so it is looked up again.
        if (NotFloor* gone = effect_support::livePiece(collected.get())) gone->destroyGameObject();
    }
}

}  // namespace cg
