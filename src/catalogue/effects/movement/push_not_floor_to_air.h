#pragma once
// PushNotFloorToAir: each goal piece moves onto the nearest air piece of the unbroken run above
// it (isUpOrDown) or below it; that air piece is destroyed. The moves overlap; the effect waits
// 1.1 x the fill time once (when it had goals), also when nothing moved.
//
// Named fields: isUpOrDown.
#include "abilities/ability/effection.h"

namespace cg {

class PushNotFloorToAir : public Effection {
    CG_CLASS(PushNotFloorToAir, Effection)
  public:
    bool isUpOrDown = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<PushNotFloorToAir>& c);
};

}  // namespace cg
