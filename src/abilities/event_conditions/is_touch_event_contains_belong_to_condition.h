#pragma once
// IsTouchEventContainsBelongToCondition: the owner is one of the two touchers and `eventFilter`, when set,
// accepts the other one (its isSetNOT plays no part here).
#include "abilities/event_conditions/event_condition.h"
#include "abilities/filters/filter.h"

namespace cg {

class IsTouchEventContainsBelongToCondition : public EventCondition {
    CG_CLASS(IsTouchEventContainsBelongToCondition, EventCondition)
  public:
    std::shared_ptr<Filter> eventFilter;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsTouchEventContainsBelongToCondition>& c);
};

}  // namespace cg
