#pragma once
// FloorsController: on the stage's "Floors"; owns the floor grid, the columns where enemies may
// enter and the columns switched off (each shown with a no-enemy icon above the grid), and sends
// the cost-icon messages to every floor.
#include <vector>

#include "battle/grid_table.h"
#include "core/extension.h"
#include "platform/prefab_ref.h"

namespace cg {

class Floor;
class NotFloor;

class FloorsController : public Extension {
    CG_CLASS(FloorsController, Extension)
  public:
    std::vector<int> activeColumns;
    std::vector<int> noEnemyIconColumns;
    // The no-enemy icon; when unset, the common constants' noEnemyIcon, else the template
    // "NoEnemyIcon" if it exists.
    PrefabRef<> noEnemyIconPrefab;

    static FloorsController* single() { return single_; }
    static GridTable<Floor>& floors() { return floors_; }
    static void setFloor(Vec2i cell, Floor* floor) { floors_.set(cell.x, cell.y, floor); }

    std::vector<int> ActiveColumnsCopy() const { return activeColumns; }
    void setColumnNoEnemyIcon(int column);
    void bottomLineTurnRed();
    void showAllMoveEnergyCostIcon(NotFloor& piece);
    void showAllMoveEnergyCostIconToColumn(NotFloor& piece);
    void closeAllMoveEnergyCostIcon();

    // Extension keys plus "noEnemyIconColumns".
    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<FloorsController>& c);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static inline FloorsController* single_ = nullptr;
    static inline GridTable<Floor> floors_;
};

}  // namespace cg
