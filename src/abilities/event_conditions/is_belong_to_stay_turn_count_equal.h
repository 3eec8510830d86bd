#pragma once
// IsBelongToStayTurnCountEqual: the owner piece has a location and its stay-turn count is one of
// `turnCounts`; the record plays no part.
#include <vector>

#include "abilities/event_conditions/event_condition.h"

namespace cg {

class IsBelongToStayTurnCountEqual : public EventCondition {
    CG_CLASS(IsBelongToStayTurnCountEqual, EventCondition)
  public:
    std::vector<int> turnCounts;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsBelongToStayTurnCountEqual>& c);
};

}  // namespace cg
