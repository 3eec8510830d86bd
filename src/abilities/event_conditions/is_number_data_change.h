#pragma once
// IsNumberDataChange: a number of the owner of the kind `dataChangeType` went up (isUpOrDown) or down; an
// unchanged value gives false.
#include "abilities/event_conditions/event_condition.h"
#include "battle/events/data_change_types.h"

namespace cg {

class IsNumberDataChange : public EventCondition {
    CG_CLASS(IsNumberDataChange, EventCondition)
  public:
    DataChangeTypes dataChangeType = DataChangeTypes::Power;
    bool isUpOrDown = false;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsNumberDataChange>& c);
};

}  // namespace cg
