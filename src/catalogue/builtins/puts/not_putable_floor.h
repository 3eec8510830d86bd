#pragma once
// NotPutableFloor: the owner floor refuses puts and moves (receivePutSupporterCount - 1 from the
// first frame) until a card is put on its cell or on one of its four neighbours; then the ability
// fades out and is destroyed, which gives the count back. A put on a diagonal neighbour does not
// lift it.
//
// Registration, first frame: OnPutCard -> invoke, order eventListenerOrder.
#include "abilities/ability/ability.h"

namespace cg {

class NotPutableFloor : public Ability {
    CG_CLASS(NotPutableFloor, Ability)
  public:
    // A put at grid distance 1 or less: the fade-out-and-destroy; then one frame of waiting.
    Task invokeAbility(EventData& data) override;

  protected:
    void start() override;
    void beforeDestroyThis() override;

  private:
    Weak<GridObject> blocked_;
};

}  // namespace cg
