/*
 * Two small coroutines that abilities use to wait for a frame or for a longer task.
 */
#include "catalogue/builtins/builtin_tasks.h"

#include <utility>

#include "events/game_controller.h"

namespace cg::builtin {

Task oneFrame() {
    co_await nextFrame();
}

// Both arguments are taken by value, so the coroutine holds them itself.
Task counted(Task task, std::string name) {
    if (GameController* gc = GameController::GC())
        co_await gc->startCoroutineAndCount(std::move(task), std::move(name));
    else
        co_await std::move(task);
}

}  // namespace cg::builtin
