#pragma once
// CoroutineExecutor: lets code without a behaviour of its own start a task, on the one executor of
// the scene.
#include "platform/behaviour.h"

namespace cg {

class CoroutineExecutor : public Behaviour {
    CG_CLASS(CoroutineExecutor, Behaviour)
  public:
    // Throws GameError when the scene has no executor.
    static TaskHandle StartTask(Task task);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static inline CoroutineExecutor* instance = nullptr;
};

}  // namespace cg
