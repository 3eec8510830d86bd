#pragma once
// ToucherConditionOfTouchEvent: the two touchers match the two filter lists in either assignment; when the
// first toucher passes `condition1`, that assignment decides.
#include "abilities/event_conditions/event_condition.h"
#include "abilities/filters/filter.h"

namespace cg {

class ToucherConditionOfTouchEvent : public EventCondition {
    CG_CLASS(ToucherConditionOfTouchEvent, EventCondition)
  public:
    FilterList condition1;
    FilterList condition2;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<ToucherConditionOfTouchEvent>& c);
};

}  // namespace cg
