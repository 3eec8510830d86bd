/*
 * Looks up the stay-turn count in the owner's current location and searches for it in a configured
 * list.
 */
#include "abilities/event_conditions/is_belong_to_stay_turn_count_equal.h"

#include <algorithm>
#include <vector>

#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToStayTurnCountEqual)

void IsBelongToStayTurnCountEqual::describe(ClassBuilder<IsBelongToStayTurnCountEqual>& c) {
    c.field("turnCounts", &IsBelongToStayTurnCountEqual::turnCounts);
}

bool IsBelongToStayTurnCountEqual::isOk(Entity* belongTo, EventData*) const {
    const auto* piece = dynamic_cast<const NotFloor*>(belongTo);
    const NotFloorLocation* where = piece ? piece->location() : nullptr;
    // The null test must come first because `where` is dereferenced in the search. An empty
    // turnCounts matches nothing.
    return where && std::find(turnCounts.begin(), turnCounts.end(), where->stayTurnCount) != turnCounts.end();
}

}  // namespace cg
