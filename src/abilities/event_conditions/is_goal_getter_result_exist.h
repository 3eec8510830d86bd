#pragma once
// IsGoalGetterResultExist: `goalGetterIns` finds something for the owner and the record. An unset
// getter is an authoring error.
#include <memory>

#include "abilities/event_conditions/event_condition.h"

namespace cg {

class GoalGetter;

class IsGoalGetterResultExist : public EventCondition {
    CG_CLASS(IsGoalGetterResultExist, EventCondition)
  public:
    std::shared_ptr<GoalGetter> goalGetterIns;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsGoalGetterResultExist>& c);
};

}  // namespace cg
