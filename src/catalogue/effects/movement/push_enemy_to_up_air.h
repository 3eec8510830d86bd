#pragma once
// PushEnemyToUpAir: each goal piece moves onto an air piece of the unbroken run above it: the
// nearest with isFirstOrFinal, else the highest; that air piece is destroyed. The moves overlap;
// the effect waits 1.1 x the fill time once (when it had goals).
//
// Named fields: isFirstOrFinal.
#include "abilities/ability/effection.h"

namespace cg {

class PushEnemyToUpAir : public Effection {
    CG_CLASS(PushEnemyToUpAir, Effection)
  public:
    bool isFirstOrFinal = false;

    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    static void describe(ClassBuilder<PushEnemyToUpAir>& c);
};

}  // namespace cg
