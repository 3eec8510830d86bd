#pragma once
// FiltGridObjectByXOrY: keeps the `needCount` candidates with the biggest (or smallest) grid x
// (or y); a candidate that is not a grid object counts as 0. The order is the bubble sort's:
// descending reverses each run of equal coordinates. isSetNOT plays no part, and there is no
// single-object test.
#include "abilities/conditions/condition.h"

namespace cg {

class FiltGridObjectByXOrY : public Condition {
    CG_CLASS(FiltGridObjectByXOrY, Condition)
  public:
    bool isFiltByXOrY = false;
    bool isNeedBiggerOrSmaller = false;
    int needCount = 1;

    Candidates filt(const Candidates& list) const override;
    // An error: this condition only sorts lists.
    bool isLegal(const Object* estimateGoal) const override;

    static void describe(ClassBuilder<FiltGridObjectByXOrY>& c);
};

}  // namespace cg
