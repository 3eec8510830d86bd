#pragma once
// FlyAbility: the owner flies for exactly one move. From the first frame the owner piece flies
// (letFlyCount + 1) and dragging it does not end the turn (letDontNextTurnOnDragCount + 1); when
// the owner's next grid move has been announced (OnGridMove, ResultEventListenerOrder) the ability
// destroys itself, which takes both counts back.
//
// A restored ability does not add the counts again: the piece's saved counts already hold them.
#include "abilities/ability/ability.h"

namespace cg {

class NotFloor;

class FlyAbility : public Ability {
    CG_CLASS(FlyAbility, Ability)
  public:
    // On the owner's OnGridMove: destroys this ability, then waits one frame.
    Task invokeAbility(EventData& data) override;

  protected:
    void start() override;
    void beforeDestroyThis() override;

  private:
    // The owner while it carries this ability's counts.
    Weak<NotFloor> lifted_;
};

}  // namespace cg
