#pragma once
// PersistentCreateNotFloorStrategyList: a data asset holding a weighted list of creation entries.
// Drawing an entry lowers its remaining draws. The stored asset is never changed, so the remaining
// draws of limited entries belong to the run (RunState), keyed by the list's asset name and the
// entry's index: every run-time copy of one list shares them within a run.
#include <vector>

#include "battle/waves/create_not_floor_strategy.h"
#include "platform/asset.h"

namespace cg {

class Template;

class PersistentCreateNotFloorStrategyList : public Asset {
    CG_CLASS(PersistentCreateNotFloorStrategyList, Asset)
  public:
    std::vector<CreateNotFloorStrategy> list;

    // Work on a run-time copy: drawing writes the run's remaining counts into the entries.

    // One weighted draw; nullptr for an empty list or when the truncated weights miss. Fails
    // with "概率不能全为0" (after the warning "<name>所有的概率都为0") when every weight is 0.
    const CreateNotFloorStrategy* nextStrategy();
    const Template* next();
    // The same, among the entries whose template's worth is at most maxWorth.
    const Template* next(float maxWorth);
    std::vector<const Template*> AllNotFloor() const;

    static void describe(ClassBuilder<PersistentCreateNotFloorStrategyList>& c);

  private:
    const CreateNotFloorStrategy* draw(const std::vector<std::size_t>& candidates, bool nothingWhenAllZero);
    void syncLimitCounts();
};

}  // namespace cg
