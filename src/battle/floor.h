#pragma once
// Floor: one tile of the battle grid. It tells which piece stands on it and whether it is vacant,
// finds the vacant floors around it, shows what putting or moving a piece onto it would cost, and
// turns a click on it into putting the hand card of its column. It takes pointer input through
// the Collider on its object, which is off while a piece stands on it.
//
// Display children: "SelfCanvas/EnergyCost" with "CannotMove" and "EnergyCost/CostManyMoveEnergy"
// and "EnergyCost/CostManyPutEnergy" (each with a text), and "SelectFrame".
#include <vector>

#include "battle/grid_object.h"
#include "platform/pointer_input.h"
#include "platform/sprite_renderer.h"

namespace cg {

class NotFloor;

class Floor : public GridObject, public PointerHandler {
    CG_CLASS(Floor, GridObject)
  public:
    NotFloor* CurrentNotFloor() const;
    // No piece here, or only an "Air" piece.
    bool IsVacant() const;
    bool IsFloorAndCurrentNotFloorReceivePut() const;
    bool IsInBattleField() const override;
    Collider* FloorCollider() const { return gameObject().getBehaviour<Collider>(); }

    // A copy of this floor under "Floors" at the cell, written into the floor grid.
    Floor& instantiateToGrid(Vec2i cell) const;
    void enterAndSetToGrid(Vec2i cell) override;
    void restoreToGrid(Vec2i cell) override { enterAndSetToGrid(cell); }
    Entity* getOneUpLevelPrefab(int) override { return nullptr; }

    // Ring r (1 ... radius) of vacant floors at index r; index 0 is always empty.
    std::vector<std::vector<Floor*>> getAroundVacantFloors(int radius) const;
    // Up to `count` of the nearest vacant floors, chosen at random among equally near ones.
    std::vector<Floor*> randomGetAroundVacantFloors(int count, int radius) const;

    // The cost display (sent by FloorsController's messages).
    void showMoveEnergyCostIconWhenMove(NotFloor* guest);
    void showMoveEnergyCostIconWhenPut(NotFloor* guest);
    void closeMoveEnergyCostIcon();
    void openSelectFrame();
    void closeSelectFrame();

    GameObject* EnergyCostTrans();
    GameObject* CannotMoveIconTrans();
    GameObject* CostManyMoveEnergyIconTrans();
    GameObject* CostManyPutEnergyIconTrans();
    GameObject* SelectFrameTrans();
    UiText* MoveEnergyCostText();
    UiText* PutEnergyCostText();

    void onPointerClick(const PointerEvent&) override;
    void onDrop(const PointerEvent&) override;

    // GridObject keys plus "AppearanceColor" ({"r", "g", "b", "a"}).
    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<Floor>& c);

  protected:
    void start() override;

  private:
    static Task clickTask(Weak<Floor> floor);
    void showCostIcons(bool energyCost);

    Weak<GameObject> energyCostTrans;
    Weak<GameObject> cannotMoveIconTrans;
    Weak<GameObject> costManyMoveEnergyIconTrans;
    Weak<GameObject> costManyPutEnergyIconTrans;
    Weak<GameObject> selectFrameTrans;
};

}  // namespace cg
