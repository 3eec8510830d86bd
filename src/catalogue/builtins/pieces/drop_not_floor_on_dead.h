#pragma once
// DropNotFloorOnDead: when the owner dies (OnDead) or goes back to the stage deck
// (OnBackToStageDeck), a piece of dropWhat appears on the owner's cell with notFloorUseTimes uses
// (and, with isResetPower, notFloorPower as its power); its entry is announced
// (OnEnterBattleField, started on the scene controller) and waited for. When another piece has
// taken the owner's cell meanwhile, nothing is dropped (a warning says so): one cell, one piece.
//
// Registration, first frame: invoke under OnDead and OnBackToStageDeck, ResultEventListenerOrder.
#include "abilities/ability/ability.h"
#include "platform/prefab_ref.h"

namespace cg {

class NotFloor;

class DropNotFloorOnDead : public Ability {
    CG_CLASS(DropNotFloorOnDead, Ability)
  public:
    PrefabRef<NotFloor> dropWhat;
    int notFloorUseTimes = 1;
    bool isResetPower = false;
    int notFloorPower = 0;

    Task invokeAbility(EventData& data) override;

    static void describe(ClassBuilder<DropNotFloorOnDead>& c);

  protected:
    void start() override;

  private:
    // Holds no reference to the ability: the owner and the ability may be gone meanwhile.
    static Task drop(Vec2i cell, const Template* prefab, int useTimes, bool resetPower, int power);
};

}  // namespace cg
