#pragma once
// IsBelongToTouchOrBeTouched: the first toucher (isBelongToToucherOrBeToucheder) or the second one is the
// owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToTouchOrBeTouched : public EventCondition {
    CG_CLASS(IsBelongToTouchOrBeTouched, EventCondition)
  public:
    bool isBelongToToucherOrBeToucheder = false;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsBelongToTouchOrBeTouched>& c);
};

}  // namespace cg
