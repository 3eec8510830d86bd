#pragma once
// EnemyBalloon: at each turn end an owner below the top row swaps, without a touch, with a prop
// two rows below it (row max(0, y - 2), drawn uniformly with the battle's random generator among
// that row's pieces tagged Prop, left to right); then the balloon is spent and destroys itself.
// Nothing happens on the top row, off the battlefield, or when that row holds no prop.
//
// Registration, first frame: TurnEndEvent -> invoke, ResultEventListenerOrder.
#include "abilities/ability/ability.h"

namespace cg {

class EnemyBalloon : public Ability {
    CG_CLASS(EnemyBalloon, Ability)
  public:
    Task invokeAbility(EventData& data) override;

  protected:
    void start() override;

  private:
    static Task swap(Weak<EnemyBalloon> self, Vec2i owner, Vec2i prop);
};

}  // namespace cg
