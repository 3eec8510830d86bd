#pragma once
// GetGridObjectByColumnOrRow: the floors (isFloorOrNotFloor) or pieces of the columns (isByColumnOrRow) or
// rows minOrder to maxOrder, or of one of them drawn with the battle's generator (isRandom). A column is
// walked upward from row 0, a row rightward from column 0.
#include "abilities/goals/goal_getter.h"

namespace cg {

class GetGridObjectByColumnOrRow : public GoalGetter {
    CG_CLASS(GetGridObjectByColumnOrRow, GoalGetter)
  public:
    bool isByColumnOrRow = false;
    int minOrder = 0;
    int maxOrder = 0;
    bool isRandom = false;
    bool isFloorOrNotFloor = false;

    void get(GridObjectList& returnData, Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<GetGridObjectByColumnOrRow>& c);
};

}  // namespace cg
