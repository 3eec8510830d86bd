/*
 * Runs tasks on the scene's controller, either counted by name or locked against a second player
 * action. Both kinds wrap the given task in an outer coroutine that does the bookkeeping around
 * the inner one. Locked tasks share the resistor list with panels and other holders.
 */
#include "events/game_controller.h"

#include <algorithm>

#include "events/player_control_hold.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(GameController)

void GameController::awake() {
    gc = this;
}

void GameController::onDestroy() {
    // A later controller may already have taken the pointer in its awake, and it must keep it.
    if (gc == this) gc = nullptr;
}

void GameController::start() {
    Engine& engine = Engine::get();
    if (engine.timeScale() != initTimeScale) initTimeScale = engine.timeScale();
}

void GameController::update() {
    Engine& engine = Engine::get();
    // Any scale set directly on the engine lasts only until the next update; a lasting change goes
    // through setInitTimeScale.
    if (engine.timeScale() != initTimeScale) engine.setTimeScale(initTimeScale);
}

TaskHandle GameController::startCoroutineAndCount(Task task, std::string name) {
    return startTask(countedTask(std::move(task), std::move(name)), "counted");
}

Task GameController::countedTask(Task task, std::string name) {
    if (!task) co_return;
    currentCoroutineNames.push_back(name);
    co_await startTask(std::move(task), name);
    // Names may repeat, so one entry is removed per finished task.
    auto it = std::find(currentCoroutineNames.begin(), currentCoroutineNames.end(), name);
    if (it != currentCoroutineNames.end()) currentCoroutineNames.erase(it);
}

TaskHandle GameController::startCoroutineAndLock(Task task, std::string name) {
    return startTask(lockedTask(std::move(task), std::move(name)), "locked");
}

Task GameController::lockedTask(Task task, std::string name) {
    if (!playerControlResistors.empty()) {
        log::warn("不可操控");
        co_return;
    }
    // Taken after the check above, or the task would refuse itself.
    PlayerControlHold hold(this, name);
    co_await startTask(std::move(task), name);
}

void GameController::resistPlayerControl(const std::string& name) {
    playerControlResistors.push_back(name);
}

void GameController::cancelResistPlayerControl(const std::string& name) {
    // With a name held twice, one cancel leaves the other hold in force.
    auto it = std::find(playerControlResistors.begin(), playerControlResistors.end(), name);
    if (it == playerControlResistors.end()) {
        log::warn("{}不存在", name);
        return;
    }
    playerControlResistors.erase(it);
}

Task GameController::emptyIEnumerator() {
    co_return;
}

TaskHandle GameController::emptyCorotine() {
    return startTask(emptyIEnumerator(), "empty");
}

}  // namespace cg
