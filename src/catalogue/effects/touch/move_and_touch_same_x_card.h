#pragma once
// MoveAndTouchSameXCard: each goal piece travels to the hand card of its column and touches it
// (its moveAndTouchSameXCard, started on the application controller and waited for).
#include "abilities/ability/effection.h"

namespace cg {

class MoveAndTouchSameXCard : public Effection {
    CG_CLASS(MoveAndTouchSameXCard, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
