#pragma once
// GiveDragPut: while the owner piece is on the battlefield the player may put cards by dragging.
// When the owner enters the battlefield (OnEnterBattleField) the battle's dragPutSupporterCount
// grows by 1; when it dies or goes back to the stage deck (OnLeaveBattleField), or the ability
// is destroyed meanwhile, that 1 is taken back. Entries and exits of other pieces change nothing,
// and an owner counts once however often its entry is announced.
//
// Registration, when created: invoke under OnEnterBattleField and cancel under
// OnLeaveBattleField, both at ResultEventListenerOrder.
//
// isGivingDragPut (saved) tells whether the owner's 1 is in the count now, so a restored ability
// takes back exactly what the saved count holds.
#include "abilities/ability/ability.h"

namespace cg {

class GiveDragPut : public Ability {
    CG_CLASS(GiveDragPut, Ability)
  public:
    // The owner entered: dragPutSupporterCount + 1 (once).
    Task invokeAbility(EventData& data) override;
    // The owner died or went back to the stage deck: its 1 is taken back.
    Task cancel(EventData& data);

    bool IsGivingDragPut() const { return isGivingDragPut; }

    static void describe(ClassBuilder<GiveDragPut>& c);

  protected:
    void awake() override;
    void beforeDestroyThis() override;

  private:
    void takeBack();

    bool isGivingDragPut = false;
};

}  // namespace cg
