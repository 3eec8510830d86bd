#pragma once
// AutoHide: a banner or window that goes away by itself. Each time its object is shown it stays
// `showTime` seconds of game time, then switches its object off.
//
//   {"class": "AutoHide", "showTime": 1.5}
#include "platform/behaviour.h"

namespace cg {

class AutoHide : public Behaviour {
    CG_CLASS(AutoHide, Behaviour)
  public:
    float showTime = 1.5f;
    float RemainingTime() const { return remaining_; }
    static void describe(ClassBuilder<AutoHide>& c) { c.field("showTime", &AutoHide::showTime); }

  protected:
    void onEnable() override { remaining_ = showTime; }
    void update() override;

  private:
    float remaining_ = 0;
};

}  // namespace cg
