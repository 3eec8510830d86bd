#pragma once
// MyListener: runs `willNotify` when told to (notifyDecider), after telling its decider, if it
// has one. MyListener_OnGameStart does so on the message "OnGameStart", MyListener_OnStart on its
// first frame.
#include "platform/behaviour.h"
#include "platform/callback_list.h"

namespace cg {

class MyDecider;

class MyListener : public Behaviour {
    CG_CLASS(MyListener, Behaviour)
  public:
    CallbackList willNotify;
    Weak<MyDecider> decider;

    // decider.notify() when a decider is set, then invokes willNotify.
    void notifyDecider();

    static void describe(ClassBuilder<MyListener>& c);
};

}  // namespace cg
