/*
 * Resolves objects to live pieces or grid objects, and starts sub-tasks on whichever controller
 * exists. Each starter tries its preferred controller and then falls back on one shared order.
 * Raising an event also needs the battle root, which holds the notifier.
 */
#include "catalogue/effects/effect_support.h"

#include "battle/battle_field_controller.h"
#include "battle/scene_controller.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"

namespace cg::effect_support {

NotFloor* livePiece(Object* object) {
    auto* piece = dynamic_cast<NotFloor*>(object);
    // A piece marked destroyed can still be reached by pointer, so the type test alone is not
    // enough. A null object fails the cast and gives null.
    return piece && !piece->IsThisDestroyed() ? piece : nullptr;
}

GridObject* liveGridObject(Object* object) {
    auto* grid = dynamic_cast<GridObject*>(object);
    return grid && !grid->IsThisDestroyed() ? grid : nullptr;
}

namespace {

TaskHandle onAnyBattleOwner(Task task, std::string name) {
    if (GameController* gc = GameController::GC()) return gc->startTask(std::move(task), std::move(name));
    if (BattleFieldController* bc = BattleFieldController::BC())
        return bc->startTask(std::move(task), std::move(name));
    if (SceneController* sc = SceneController::SC()) return sc->startTask(std::move(task), std::move(name));
    return {};
}

}  // namespace

TaskHandle onController(Task task, std::string name) {
    return onAnyBattleOwner(std::move(task), std::move(name));
}

TaskHandle countedOnController(Task task, std::string name) {
    // Only the application controller counts the task; on a fallback it runs uncounted.
    if (GameController* gc = GameController::GC())
        return gc->startCoroutineAndCount(std::move(task), std::move(name));
    return onAnyBattleOwner(std::move(task), std::move(name));
}

TaskHandle onSceneController(Task task, std::string name) {
    // Tried first here, although the shared order puts it last.
    if (SceneController* sc = SceneController::SC()) return sc->startTask(std::move(task), std::move(name));
    return onAnyBattleOwner(std::move(task), std::move(name));
}

TaskHandle notifyOnSceneController(EventEnums key, std::shared_ptr<EventData> record) {
    BattleFieldController* bc = BattleFieldController::BC();
    // Without a battle root there is no notifier to ask, so nothing is raised and the handle is
    // empty.
    if (!bc) return {};
    return onSceneController(bc->GlobalGameEventsNotifier().notify(key, std::move(record)), "notify");
}

}  // namespace cg::effect_support
