#pragma once
// ClickToPutSameXCard: a click on the owner piece puts the hand's card of the owner's column onto
// it (put type Click). While the ability exists the owner accepts a card put onto it
// (receivePutSupporterCount + 1 when created, taken back on destroy).
//
// Registration, when created: ClickEvent -> invoke, order eventListenerOrder.
#include "abilities/ability/ability.h"

namespace cg {

class ClickToPutSameXCard : public Ability {
    CG_CLASS(ClickToPutSameXCard, Ability)
  public:
    // A floor owner logs "<name>  ClickToPutSameXCard" as a warning. A click on the owner waits
    // for the owner's putSameXCard().
    Task invokeAbility(EventData& data) override;

  protected:
    void awake() override;
    void beforeDestroyThis() override;

  private:
    Weak<GridObject> supported_;
};

}  // namespace cg
