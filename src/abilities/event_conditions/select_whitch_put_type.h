#pragma once
// SelectWhitchPutType: the put was made in the way `putCardTypeCondition` names.
#include "abilities/event_conditions/event_condition.h"
#include "core/enums/put_card_types.h"

namespace cg {

class SelectWhitchPutType : public EventCondition {
    CG_CLASS(SelectWhitchPutType, EventCondition)
  public:
    PutCardTypes putCardTypeCondition = PutCardTypes::Click;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<SelectWhitchPutType>& c);
};

}  // namespace cg
