#pragma once
// GridObject: the common base of floors and pieces. A cell of the battle grid, kind tags, the
// number of put supporters received (above 0: the object accepts puts and moves) and a counter
// of turns on the battlefield that the saved record carries.
#include <algorithm>
#include <vector>

#include "core/entity.h"
#include "core/enums/directions.h"
#include "core/enums/not_floor_tags.h"
#include "platform/vec.h"

namespace cg {

class Floor;

class GridObject : public Entity {
    CG_CLASS(GridObject, Entity)
  public:
    int existingTurnCountInBattlefield = 0;
    std::vector<NotFloorTags> tags;
    Vec2i gridPosition;

    Vec2i GridPosition() const { return gridPosition; }
    void setGridPosition(Vec2i cell) { gridPosition = cell; }
    const std::vector<NotFloorTags>& Tags() const { return tags; }
    int ReceivePutSupporterCount() const { return receivePutSupporterCount; }
    void setReceivePutSupporterCount(int value) { receivePutSupporterCount = value; }
    bool IsReceivePut() const { return receivePutSupporterCount > 0; }
    int ExistingTurnCountInBattlefield() const { return existingTurnCountInBattlefield; }
    void setExistingTurnCountInBattlefield(int value) { existingTurnCountInBattlefield = value; }
    bool isTagsHave(NotFloorTags tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

    // The world position as whole numbers; a fractional coordinate is an error.
    int IntX() const;
    int IntY() const;
    Vec2i IntPosition() const { return {IntX(), IntY()}; }

    // The scene controller's floor at gridPosition, or nothing.
    Floor* CurrrentFloor() const;
    // The neighbouring cell of gridPosition in that direction.
    Vec2i getDirectionPointToVector(Directions d) const;
    GameObject* SelfCanvasTrans() const { return gameObject().findChild("SelfCanvas"); }
    // The hand puts the card of this object's column here.
    Task putSameXCard();
    void setPositionInGrid(int, int) {}
    void setPositionInGrid(Vec2) {}

    virtual bool IsInBattleField() const = 0;
    virtual void enterAndSetToGrid(Vec2i position) = 0;
    // Takes its cell again as a restored snapshot had it: no calculators run, no handbook entry and
    // no created count are added (the snapshot holds all of that already).
    virtual void restoreToGrid(Vec2i position) = 0;

    static void describe(ClassBuilder<GridObject>& c);

  private:
    int receivePutSupporterCount = 0;
};

}  // namespace cg
