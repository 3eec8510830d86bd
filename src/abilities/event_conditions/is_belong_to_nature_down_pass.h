#pragma once
// IsBelongToNatureDownPass: the falling piece (isPassOrBePassed) or the piece it passed is the owner.
#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToNatureDownPass : public EventCondition {
    CG_CLASS(IsBelongToNatureDownPass, EventCondition)
  public:
    bool isPassOrBePassed = false;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsBelongToNatureDownPass>& c);
};

}  // namespace cg
