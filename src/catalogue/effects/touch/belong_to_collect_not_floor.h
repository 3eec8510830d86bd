#pragma once
// BelongToCollectNotFloor: the owner piece collects each goal piece in turn: the goal moves to
// the owner's cell over the fill time (the effect waits the fill time, not the move), touches the
// owner with isTouch (TouchEvent, then AfterTouchEvent, each waited for), CollectNotFloor is
// raised and waited for, and the goal is destroyed. The owner itself is never collected; once the
// owner is gone the remaining goals are left alone.
//
// Named fields: isTouch.
#include "abilities/ability/effection.h"

namespace cg {

class BelongToCollectNotFloor : public Effection {
    CG_CLASS(BelongToCollectNotFloor, Effection)
  public:
    bool isTouch = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<BelongToCollectNotFloor>& c);
};

}  // namespace cg
