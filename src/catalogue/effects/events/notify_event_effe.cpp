/*
 * Raises a touch between the owner and each goal piece, completing both notifications for one goal
 * before turning to the next.
 */
#include "catalogue/effects/events/notify_event_effe.h"

#include "battle/events/touch_event.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(NotifyEventEffe)

void NotifyEventEffe::describe(ClassBuilder<NotifyEventEffe>& c) {
    c.field("eventType", &NotifyEventEffe::eventType);
}

Task NotifyEventEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    if (eventType != EventEnums::TouchEvent) co_return;
    for (const Weak<GridObject>& goal : goals) {
        // Checked for each goal, because listeners may destroy the owner during the waits; the
        // remaining goals are then dropped.
        NotFloor* owner = effect_support::livePiece(belongTo);
        if (!owner) co_return;
        NotFloor* g = effect_support::livePiece(goal);
        if (!g) continue;
        auto record = std::make_shared<TouchEvent>();
        record->Toucher1 = owner;
        record->Toucher2 = g;
        record->TouchType = TouchTypes::Other;
        co_await effect_support::notifyOnSceneController(EventEnums::TouchEvent, record);
        // Sent even if listeners of the first event removed one of the pieces.
        co_await effect_support::notifyOnSceneController(EventEnums::AfterTouchEvent, record);
    }
}

}  // namespace cg
