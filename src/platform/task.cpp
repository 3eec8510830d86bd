/*
 * Links nested coroutines into a chain and passes waits on to the scheduler. Awaiting a task makes
 * it the chain's leaf and runs it; when it ends, its parent becomes the leaf again and continues.
 * All coroutines of a chain share the root's state.
 */
#include "platform/task.h"

#include "platform/scheduler.h"

namespace cg {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

Task::NestedAwaiter Task::operator co_await() && noexcept {
    // The awaiter only borrows the handle; the awaited Task still owns the frame.
    return NestedAwaiter{handle_};
}

std::coroutine_handle<> Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
    auto& promise = child.promise();
    promise.state = parent.promise().state;
    promise.continuation = parent;
    promise.state->leaf = child;
    // Returning the handle transfers control directly, without growing the stack for each nested
    // call.
    return child;
}

void Task::NestedAwaiter::await_resume() const {
    // Rethrown inside the parent, so an exception climbs one nesting level at a time and can be
    // caught there.
    if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
}

std::coroutine_handle<> Task::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) {
        promise.state->leaf = promise.continuation;
        return promise.continuation;
    }
    return std::noop_coroutine();  // the root ended: the scheduler takes it from here
}

void TaskHandle::await_suspend(std::coroutine_handle<Task::promise_type> waiter) const {
    Scheduler::current().waitTask(*waiter.promise().state, waiter, *state_);
}

void NextFrame::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    Scheduler::current().waitFrame(*h.promise().state, h);
}

void WaitSeconds::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    Scheduler::current().waitSeconds(*h.promise().state, h, seconds);
}

Task emptyTask() {
    co_return;
}

}  // namespace cg
