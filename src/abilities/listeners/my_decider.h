#pragma once
// MyDecider: when created it becomes the decider of every MyListener under its object; notify
// sends the message "executor" to every behaviour under it.
#include "platform/behaviour.h"

namespace cg {

class MyDecider : public Behaviour {
    CG_CLASS(MyDecider, Behaviour)
  public:
    void notify();

    static void describe(ClassBuilder<MyDecider>& c);

  protected:
    void awake() override;
};

}  // namespace cg
