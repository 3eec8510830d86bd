#include "battle/battle_tasks.h"

#include "battle/battle_field_controller.h"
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

TaskHandle BattleTasks::startOnController(Task task, Behaviour& fallback, std::string name) {
    if (GameController* gc = GameController::GC()) return gc->startTask(std::move(task), std::move(name));
    if (BattleFieldController* bc = BattleFieldController::BC())
        return bc->startTask(std::move(task), std::move(name));
    return fallback.startTask(std::move(task), std::move(name));
}

}  // namespace cg
