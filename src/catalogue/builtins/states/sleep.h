#pragma once
// Sleep: the owner piece sleeps (isSleep: it neither attacks nor strikes back, and its move
// effects do not act) from the first frame. Each turn end counts sleepTurns down (TurnEndEvent,
// order 1, after the order-0 reactions); a hit on the owner (OnAttack, order 0) sets it to 0 at
// once. When the count becomes exactly 0 the owner wakes and the ability is destroyed; an authored
// 0 therefore counts to -1 at the first turn end and only a hit wakes the piece.
//
// Only these two callbacks are registered; invokeAbility is never called by the notifier.
#include "abilities/ability/ability.h"

namespace cg {

class NotFloor;

class Sleep : public Ability {
    CG_CLASS(Sleep, Ability)
  public:
    // Turn ends left to sleep.
    int sleepTurns = 0;

    int SleepTurns() const { return sleepTurns; }
    // Stores the value and logs "<owner>  <value>" as a warning; exactly 0 wakes the owner and
    // destroys the ability.
    void setSleepTurns(int value);

    // TurnEndEvent: SleepTurns - 1.
    Task minusSleepTurns(EventData& data);
    // OnAttack: when the owner is among the attacked pieces, SleepTurns = 0.
    Task endSleep(EventData& data);
    // Does nothing.
    Task invokeAbility(EventData& data) override;

    static void describe(ClassBuilder<Sleep>& c);

  protected:
    void start() override;
    void beforeDestroyThis() override;

  private:
    Weak<NotFloor> sleeper_;
};

}  // namespace cg
