#pragma once
// MyListener_OnGameStart: notifyDecider on the message "OnGameStart" (the start of a battle).
#include "abilities/listeners/my_listener.h"

namespace cg {

class MyListener_OnGameStart : public MyListener {
    CG_CLASS(MyListener_OnGameStart, MyListener)
  public:
    void OnGameStart() { notifyDecider(); }

    static void describe(ClassBuilder<MyListener_OnGameStart>& c);
};

}  // namespace cg
