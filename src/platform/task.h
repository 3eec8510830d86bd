#pragma once
// Tasks: C++20 coroutines that run across frames.
//
//   Task fly(Piece& p) { co_await p.move(...); co_await waitSeconds(0.3f); co_await nextFrame(); }
//
// A Task is a coroutine that has not started yet. `owner.startTask(task)` starts it on a behaviour:
// it runs at once up to its first wait, the frame loop resumes it later, and the returned
// TaskHandle can be awaited by other tasks. `co_await someTask()` inside a task runs that task
// nested, on the same owner. A task dies with its owner; a dead task counts as finished for its
// waiters. An exception escaping a task is logged as an error and ends that task only.
#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace cg {

class Behaviour;
class Scheduler;
struct TaskState;

class [[nodiscard]] Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;  // no task: starting it gives a finished handle
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    explicit operator bool() const { return static_cast<bool>(handle_); }

    struct NestedAwaiter;
    NestedAwaiter operator co_await() && noexcept;

  private:
    friend class Scheduler;
    explicit Task(Handle h) : handle_(h) {}
    Handle release() { return std::exchange(handle_, {}); }
    Handle handle_;
};

// Shared state of a started task; waiters and owners refer to it.
struct TaskState : std::enable_shared_from_this<TaskState> {
    enum class Wait { None, Frame, Time, Task };

    Task::Handle root;             // owned until the task ends
    std::coroutine_handle<> leaf;  // the innermost coroutine to resume
    Weak<Behaviour> owner;
    std::string name;  // for diagnostics
    bool done = false;
    bool running = false;
    bool killPending = false;  // killed while on the stack; ends at its next suspension
    bool background = false;   // does not keep the loop from being idle
    bool failed = false;       // ended by an exception (logged with the task's name)
    Wait wait = Wait::None;
    std::uint64_t wakeFrame = 0;
    double wakeTime = 0;
    std::vector<std::shared_ptr<TaskState>> waiters;
};

// A handle to a started task; empty handles count as finished.
class TaskHandle {
  public:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    bool done() const { return !state_ || state_->done; }
    bool valid() const { return static_cast<bool>(state_); }
    // Ended by an exception that escaped it.
    bool failed() const { return state_ && state_->failed; }
    // Excludes the task from the idle test of runUntilIdle (looping ambient work).
    void setBackground(bool on = true) const {
        if (state_) state_->background = on;
    }
    const std::shared_ptr<TaskState>& state() const { return state_; }

    bool await_ready() const noexcept { return done(); }
    void await_suspend(std::coroutine_handle<Task::promise_type> waiter) const;
    void await_resume() const noexcept {}

  private:
    std::shared_ptr<TaskState> state_;
};

struct Task::promise_type {
    TaskState* state = nullptr;
    std::coroutine_handle<> continuation;  // the parent, for a nested task
    std::exception_ptr exception;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }
};

struct Task::NestedAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;
};

// Resumes at the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() {
    return {};
}

// Resumes at the first frame at which `seconds` of scaled game time have passed (at least one frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h) const;
    void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(double seconds) {
    return {seconds};
}

// A task that finishes at once.
Task emptyTask();

}  // namespace cg
