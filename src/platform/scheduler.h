#pragma once
// Scheduler: runs the tasks. Tasks waiting for a frame or for time are resumed by the frame loop
// in the order they suspended; a task waiting for another task is queued when that task ends and
// resumed at the next safe point (the end of the outermost resumption, or the end of a phase).
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/task.h"

namespace cg {

class Scheduler {
  public:
    static Scheduler& current();

    TaskHandle start(Behaviour& owner, Task task, std::string name);
    // Ends a task; one that is executing now ends at its next suspension.
    void kill(const std::shared_ptr<TaskState>& state);
    void killAll(Behaviour& owner);

    void waitFrame(TaskState& state, std::coroutine_handle<> leaf);
    void waitSeconds(TaskState& state, std::coroutine_handle<> leaf, double seconds);
    void waitTask(TaskState& state, std::coroutine_handle<> leaf, TaskState& target);

    // One pass of the frame loop over the waiting tasks.
    void resumeDue(std::uint64_t frame, double time);
    void drainReady();

    std::uint64_t frame() const { return frame_; }
    double time() const { return time_; }
    void setClock(std::uint64_t frame, double time) {
        frame_ = frame;
        time_ = time;
    }

    // Tasks waiting for a frame or for time, not counting background ones.
    std::size_t pendingCount() const;
    bool hasReady() const { return !ready_.empty(); }

  private:
    friend class Engine;
    void resume(const std::shared_ptr<TaskState>& state);
    void finish(const std::shared_ptr<TaskState>& state);
    void release(TaskState& state);
    void detachFromOwner(TaskState& state);

    std::vector<std::shared_ptr<TaskState>> scheduled_;
    std::deque<std::shared_ptr<TaskState>> ready_;
    std::uint64_t frame_ = 0;
    double time_ = 0;
    int depth_ = 0;
    bool draining_ = false;
};

}  // namespace cg
