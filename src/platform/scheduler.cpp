/*
 * Drives coroutine tasks on behalf of the behaviours that own them. A task runs at once up to its
 * first suspension, where a wait function puts it in scheduled_ or among the waiters of another
 * task. Each pass of resumeDue resumes those whose frame and time have come; a task that ends
 * moves its waiters to ready_, which drainReady empties. Resumed code may start or kill tasks, so
 * the loops here take entries out of the shared lists before running any.
 */
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace cg {
namespace {
// Game time accumulates frame by frame; a wait of exactly N frames' worth must not miss by one.
constexpr double kTimeEpsilon = 1e-9;

// "A/B/C": where a game object sits in its scene.
std::string pathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

// Where a failing task ran, for its error line: "name (Class on A/B/C)".
std::string originOf(const TaskState& state) {
    std::string origin = state.name.empty() ? "task" : state.name;
    if (const Behaviour* owner = state.owner.get()) {
        origin += " (";
        origin += owner->className();
        if (owner->hasGameObject()) origin += " on " + pathOf(owner->gameObject());
        origin += ")";
    }
    return origin;
}
}  // namespace

Scheduler& Scheduler::current() {
    return Engine::get().scheduler();
}

TaskHandle Scheduler::start(Behaviour& owner, Task task, std::string name) {
    if (!task) return {};
    auto state = std::make_shared<TaskState>();
    // The Task gives up its coroutine frame here; from now on finish is what destroys it.
    state->root = task.release();
    state->root.promise().state = state.get();
    state->leaf = state->root;
    state->owner = &owner;
    state->name = std::move(name);
    // Listed before the first resumption, because the task may end inside it and finish must find
    // the entry to remove.
    owner.tasks_.push_back(state);
    resume(state);
    return TaskHandle(state);
}

void Scheduler::resume(const std::shared_ptr<TaskState>& state) {
    if (state->done) return;
    state->wait = TaskState::Wait::None;
    // Starting a task from within a task nests: depth_ goes 1, 2, 1, 0, and ready tasks run only
    // once it is back at 0.
    ++depth_;
    state->running = true;
    state->leaf.resume();
    state->running = false;
    // A kill during the run only set killPending, since a frame must not be destroyed while it
    // executes. Now it is suspended and can go.
    if (state->root.done() || state->killPending) finish(state);
    --depth_;
    if (depth_ == 0) drainReady();
}

void Scheduler::finish(const std::shared_ptr<TaskState>& state) {
    if (state->done) return;
    // Marked done and emptied of its root before anything else runs, so a kill coming from a
    // destructor below returns early and the frame is destroyed once.
    state->done = true;
    Task::Handle root = std::exchange(state->root, {});
    if (root.done() && root.promise().exception) {
        state->failed = true;
        try {
            std::rethrow_exception(root.promise().exception);
        } catch (const std::exception& e) {
            log::error("{}: {}", originOf(*state), e.what());
        } catch (...) {
            log::error("{}: unknown exception", originOf(*state));
        }
    }
    detachFromOwner(*state);
    // Destroying the frame runs the destructors of its locals, which may start or end other tasks.
    root.destroy();
    // Waiters are queued after the frame is gone, so they see its cleanup completed. They are
    // released whether the task returned, failed or was killed.
    release(*state);
}

void Scheduler::release(TaskState& state) {
    for (auto& waiter : state.waiters) ready_.push_back(std::move(waiter));
    state.waiters.clear();
}

void Scheduler::detachFromOwner(TaskState& state) {
    if (Behaviour* owner = state.owner.get()) {
        auto& list = owner->tasks_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& s) { return s.get() == &state; });
        if (it != list.end()) list.erase(it);
    }
}

void Scheduler::kill(const std::shared_ptr<TaskState>& state) {
    if (state->done) return;
    if (state->running) {
        state->killPending = true;
        return;
    }
    finish(state);
}

void Scheduler::killAll(Behaviour& owner) {
    // The list is moved out because finish would otherwise erase from it during the loop.
    // Resetting each owner makes detachFromOwner do nothing.
    auto tasks = std::move(owner.tasks_);
    owner.tasks_.clear();
    for (auto& s : tasks) {
        s->owner.reset();
        kill(s);
    }
}

void Scheduler::waitFrame(TaskState& state, std::coroutine_handle<> leaf) {
    state.leaf = leaf;
    state.wait = TaskState::Wait::Frame;
    // A wait made in frame 7 wakes in frame 8 at the earliest, never in the same pass.
    state.wakeFrame = frame_ + 1;
    scheduled_.push_back(state.shared_from_this());
}

void Scheduler::waitSeconds(TaskState& state, std::coroutine_handle<> leaf, double seconds) {
    state.leaf = leaf;
    state.wait = TaskState::Wait::Time;
    // Even a wait of 0 seconds lasts until the next frame. At time 2.0, a wait of 0.5 ends in the
    // first later pass whose time reaches 2.5, within the epsilon.
    state.wakeFrame = frame_ + 1;
    state.wakeTime = time_ + seconds;
    scheduled_.push_back(state.shared_from_this());
}

void Scheduler::waitTask(TaskState& state, std::coroutine_handle<> leaf, TaskState& target) {
    state.leaf = leaf;
    state.wait = TaskState::Wait::Task;
    // The target must still be unfinished, since its waiters are queued at the moment it ends.
    target.waiters.push_back(state.shared_from_this());
}

void Scheduler::resumeDue(std::uint64_t frame, double time) {
    frame_ = frame;
    time_ = time;
    // Tasks that wait again append to the emptied scheduled_ while the batch is walked. Those not
    // yet due are appended as they are met, and ended ones drop out.
    auto batch = std::move(scheduled_);
    scheduled_.clear();
    for (auto& state : batch) {
        if (state->done) continue;
        bool due = state->wakeFrame <= frame &&
                   (state->wait != TaskState::Wait::Time || state->wakeTime <= time + kTimeEpsilon);
        if (due)
            resume(state);
        else
            scheduled_.push_back(std::move(state));
    }
    drainReady();
}

void Scheduler::drainReady() {
    // A resume in the loop below calls this again at depth 0; the nested call returns and the
    // outer loop picks up what was added.
    if (draining_) return;
    draining_ = true;
    while (!ready_.empty()) {
        auto state = std::move(ready_.front());
        ready_.pop_front();
        // A task may have been killed while it was queued.
        if (!state->done && state->wait == TaskState::Wait::Task) resume(state);
    }
    draining_ = false;
}

std::size_t Scheduler::pendingCount() const {
    // Killed tasks stay in scheduled_ until the next pass, so they must be left out of the count.
    return static_cast<std::size_t>(std::count_if(scheduled_.begin(), scheduled_.end(),
                                                  [](auto& s) { return !s->done && !s->background; }));
}

}  // namespace cg
