/*
 * Keeps the executor that awoke last in a static pointer, through which StartTask reaches it
 * without a reference.
 */
#include "events/coroutine_executor.h"

#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(CoroutineExecutor)

void CoroutineExecutor::awake() {
    instance = this;
}

void CoroutineExecutor::onDestroy() {
    // If another executor has registered since, its registration must survive this one's
    // destruction.
    if (instance == this) instance = nullptr;
}

TaskHandle CoroutineExecutor::StartTask(Task task) {
    if (!instance) throw GameError("the scene has no CoroutineExecutor");
    return instance->startTask(std::move(task), "CoroutineExecutor");
}

}  // namespace cg
