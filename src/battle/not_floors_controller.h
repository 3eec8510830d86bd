#pragma once
// NotFloorsController (grid side): on the stage's "NotFloors"; owns the piece grid (one row more
// than the floor grid: the waiting row y = yRow) and the per-template counts of pieces created
// from the top.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/grid_table.h"
#include "core/extension.h"
#include "platform/task.h"

namespace cg {

class NotFloor;

class NotFloorsController : public Extension {
    CG_CLASS(NotFloorsController, Extension)
  public:
    std::map<std::string, int> notFloorsFromTopCreateCount;
    std::map<std::string, int> notFloorsFromTopCreateCountThisWave;

    static NotFloorsController* single() { return single_; }
    static GridTable<NotFloor>& notFloors() { return notFloors_; }
    // Template names that must enter next: the run's (RunState), so a run's next battle goes on
    // with the names its last one left.
    static std::deque<std::string>& nextReadyNFEENames();

    // Writing a piece into an occupied cell fails with "NotFloor已存在-x--y"; nullptr empties it.
    static void setNotFloor(int x, int y, NotFloor* piece);
    static void setNotFloor(Vec2i cell, NotFloor* piece) { setNotFloor(cell.x, cell.y, piece); }

    // The live pieces under "NotFloors" that the piece grid does not hold (in child order). Only a
    // piece travelling between two cells may be one; once the board rests there are none.
    static std::vector<NotFloor*> strays();

    int getNotFloorCreateCount(const std::string& templateName) const;
    int getNotFloorCreateCountThisWave(const std::string& templateName) const;
    void createCountFromTopAddOne(const std::string& templateName);

    // Column fill and nature-down (fill/column_fill.cpp). The trace texts are diagnostics only.
    // One step of falling (and of creating from the top); true when anything moved or entered.
    bool Fill(bool isCreateNewNotFloor, float fillTime, std::string_view trace = {});
    Task FillCoroutine(bool isCreateNewNotFloor, float fillTime, std::string trace = {});
    // Fill repeated until nothing happens, holding the resistor "AllFill".
    Task AllFill(bool isCreateNewNotFloor, float fillTime, std::string trace = {});
    // The turn change's conveyor step: clear the bottom row, move the columns down, a new top row.
    Task CleanBottomRowAndFillTopRow(std::string trace = {});
    // The next neutral piece: the first queued name, else the scene controller's readyNFEE.
    // nullptr when neither gives one.
    NotFloor* NextReadyNFEEIns();

    // Extension keys plus "notFloorsFromTopCreateCount".
    Archive getArchive() override;
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<NotFloorsController>& c);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    static inline NotFloorsController* single_ = nullptr;
    static inline GridTable<NotFloor> notFloors_;
};

}  // namespace cg
