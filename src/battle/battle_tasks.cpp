/*
 * Picks the object that runs a battle coroutine: the application controller first, then the battle
 * root and, in startOnController alone, the caller's fallback. The notifier itself comes from the
 * battle root, so notify needs a live root even when the application controller would run the
 * task. touch builds on notify and awaits its two events in turn.
 */
#include "battle/battle_tasks.h"

#include "battle/battle_field_controller.h"
#include "battle/events/touch_event.h"
#include "battle/not_floor.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"

namespace cg {

TaskHandle BattleTasks::notify(EventEnums key, std::shared_ptr<EventData> record) {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) return {};
    CoroutineNotifier& notifier = bc->GlobalGameEventsNotifier();
    if (!notifier.hasListeners(key)) return {};  // nobody listens: the notify would end at once
    Task task = notifier.notify(key, std::move(record));
    if (GameController* gc = GameController::GC()) return gc->startTask(std::move(task), "notify");
    return bc->startTask(std::move(task), "notify");
}

Task BattleTasks::touch(Weak<NotFloor> toucher1, Weak<NotFloor> toucher2) {
    auto record = std::make_shared<TouchEvent>();
    record->Toucher1 = toucher1;
    record->Toucher2 = toucher2;
    record->TouchType = TouchTypes::Other;
    // Both events share one record, so a change that a TouchEvent listener makes to it is seen by
    // the AfterTouchEvent listeners.
    co_await notify(EventEnums::TouchEvent, record);
    co_await notify(EventEnums::AfterTouchEvent, record);
}

TaskHandle BattleTasks::startOnController(Task task, Behaviour& fallback, std::string name) {
    if (GameController* gc = GameController::GC()) return gc->startTask(std::move(task), std::move(name));
    if (BattleFieldController* bc = BattleFieldController::BC())
        return bc->startTask(std::move(task), std::move(name));
    return fallback.startTask(std::move(task), std::move(name));
}

}  // namespace cg
