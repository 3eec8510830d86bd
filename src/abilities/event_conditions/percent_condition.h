#pragma once
// PercentCondition: a uniform draw in [0, 100) from the battle's generator is below `percent`, or below the
// owner piece's extra value (isPercentEqualExtraValue); the record plays no part.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class PercentCondition : public EventCondition {
    CG_CLASS(PercentCondition, EventCondition)
  public:
    int percent = 0;
    bool isPercentEqualExtraValue = false;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<PercentCondition>& c);
};

}  // namespace cg
