#pragma once
// MyListener_OnStart: notifyDecider on its first frame.
#include "abilities/listeners/my_listener.h"

namespace cg {

class MyListener_OnStart : public MyListener {
    CG_CLASS(MyListener_OnStart, MyListener)

  protected:
    void start() override { notifyDecider(); }
};

}  // namespace cg
