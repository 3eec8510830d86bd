#pragma once
// IsBelongToGridPositionEqual: the owner's grid x (isEstimateXOrY) or grid y equals `equalHowMany`; the
// record plays no part.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToGridPositionEqual : public EventCondition {
    CG_CLASS(IsBelongToGridPositionEqual, EventCondition)
  public:
    bool isEstimateXOrY = false;
    int equalHowMany = 0;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsBelongToGridPositionEqual>& c);
};

}  // namespace cg
