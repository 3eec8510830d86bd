#pragma once
// AutoPut: the owner card, lying in a hand slot, is put onto the first goal, a floor, without any
// check and for nothing (the hand's putCardCoro with put type Auto and put cost 0, started on the
// application controller and waited for). An owner outside the slots, or a first goal that is not
// a live floor, puts nothing.
#include "abilities/ability/effection.h"

namespace cg {

class AutoPut : public Effection {
    CG_CLASS(AutoPut, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
};

}  // namespace cg
