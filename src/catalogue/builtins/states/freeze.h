#pragma once
// Freeze: the owner piece is frozen (isFreeze, it does not fall) from the first frame until the
// ability is gone. Every turn end (TurnEndEvent, ResultEventListenerOrder) takes one of its
// UseTimes; at 0 the ability is destroyed and the owner thaws.
#include "abilities/ability/ability.h"

namespace cg {

class NotFloor;

class Freeze : public Ability {
    CG_CLASS(Freeze, Ability)
  public:
    // On a turn end: UseTimes - 1.
    Task invokeAbility(EventData& data) override;

  protected:
    void start() override;
    void beforeDestroyThis() override;

  private:
    Weak<NotFloor> frozen_;
};

}  // namespace cg
