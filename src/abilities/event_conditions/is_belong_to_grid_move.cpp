/*
 * Tests the owner against WhoMove of a GridMoveEvent; when the cast yields null, the answer is
 * false without a comparison.
 */
#include "abilities/event_conditions/is_belong_to_grid_move.h"

#include "battle/events/grid_move_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToGridMove)

bool IsBelongToGridMove::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<GridMoveEvent>(eventData);
    return record && isSameObject(record->WhoMove, belongTo);
}

}  // namespace cg
