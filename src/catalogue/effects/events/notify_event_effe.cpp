#include "catalogue/effects/events/notify_event_effe.h"

#include "battle/battle_field_controller.h"
#include "battle/events/touch_event.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_targets.h"

namespace cg {

CG_DEFINE_CLASS(NotifyEventEffe)

void NotifyEventEffe::describe(ClassBuilder<NotifyEventEffe>& c) {
    c.field("eventType", &NotifyEventEffe::eventType);
}

namespace {
// The notify of the key on the battle's notifier, started on the scene controller.
TaskHandle notifyOnSceneController(EventEnums key, const std::shared_ptr<TouchEvent>& record) {
    BattleFieldController* bc = BattleFieldController::BC();
    SceneController* sc = SceneController::SC();
    if (!bc || !sc) return {};
    return sc->startTask(bc->GlobalGameEventsNotifier().notify(key, record), "notify");
}
}  // namespace

Task NotifyEventEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    if (eventType != EventEnums::TouchEvent) co_return;
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* owner = effect_targets::livePiece(belongTo);
        if (!owner) co_return;
        NotFloor* g = effect_targets::livePiece(goal);
        if (!g) continue;
        auto record = std::make_shared<TouchEvent>();
        record->Toucher1 = owner;
        record->Toucher2 = g;
        record->TouchType = TouchTypes::Other;
        co_await notifyOnSceneController(EventEnums::TouchEvent, record);
        co_await notifyOnSceneController(EventEnums::AfterTouchEvent, record);
    }
}

}  // namespace cg
