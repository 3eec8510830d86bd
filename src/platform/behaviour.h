#pragma once
// Behaviour: a piece of logic attached to a GameObject. Lifecycle, in this order:
//   awake      once, when its object is first active in a scene (for a new tree: after the whole
//              tree is in place)
//   onEnable   each time it becomes enabled and active
//   start      once, at the next frame, before its first update
//   fixedUpdate / update   every fixed step (50 Hz of game time) / every frame, while enabled and active
//   onDisable  each time it stops being enabled and active (also before destruction)
//   onDestroy  once, when destroyed after having been awoken
// Tasks started on a behaviour die with it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/class_info.h"
#include "platform/object.h"
#include "platform/task.h"

namespace cg {

class GameObject;

class Behaviour : public Object {
  public:
    Behaviour();
    ~Behaviour() override;

    static const ClassInfo& staticClass();
    virtual const ClassInfo& classInfo() const { return staticClass(); }
    std::string_view className() const { return classInfo().name(); }

    GameObject& gameObject() const { return *gameObject_; }
    bool hasGameObject() const { return gameObject_ != nullptr; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyPending() const { return destroyPending_; }
    // Game objects mark themselves destroyed before their scene object goes away; listeners and
    // piece operations skip marked objects. Plain behaviours are never marked.
    virtual bool IsThisDestroyed() const { return false; }

    // Starts a task on this behaviour: it runs at once up to its first wait.
    TaskHandle startTask(Task task, std::string name = {});
    void stopAllTasks();
    std::size_t runningTaskCount() const { return tasks_.size(); }

    // Calls `fn` after `delay` seconds of game time; a delay of 0 runs it at the next frame.
    // Dropped if this behaviour is destroyed first.
    void invoke(std::function<void()> fn, double delay = 0);
    // Deferred call of one of this class's named operations.
    void invoke(std::string_view operation, double delay = 0);

    // Calls the named operation of this class now; a missing name is an error.
    Value call(std::string_view operation, std::span<const Value> args = {});

  protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The defaults do nothing and tell the frame loop to stop calling them on this behaviour
    // (most behaviours never update). An override must not call them.
    virtual void update();
    virtual void fixedUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool destroyHookRun_ = false;
    bool registered_ = false;  // with the engine, since its first activation
    // Places in the engine's rosters (not started, updating, fixed-updating); -1: none.
    std::size_t startIndex_ = static_cast<std::size_t>(-1);
    std::size_t updateIndex_ = static_cast<std::size_t>(-1);
    std::size_t fixedUpdateIndex_ = static_cast<std::size_t>(-1);
    std::vector<std::shared_ptr<TaskState>> tasks_;
};

}  // namespace cg
