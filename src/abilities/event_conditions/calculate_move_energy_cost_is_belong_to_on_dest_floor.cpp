/*
 * Follows a move cost record to its destination floor and compares the piece standing there now
 * with the owner.
 */
#include "abilities/event_conditions/calculate_move_energy_cost_is_belong_to_on_dest_floor.h"

#include "battle/events/calculate_move_energy_cost_data.h"
#include "battle/floor.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(CalculateMoveEnergyCost_IsBelongToOnDestFloor)

bool CalculateMoveEnergyCost_IsBelongToOnDestFloor::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<CalculateMoveEnergyCostData>(eventData);
    Floor* dest = record ? record->DestFloor.get() : nullptr;
    // The occupant is looked up when asked, not taken from the record; an empty floor gives an
    // empty reference and so false, as does a floor that is gone.
    return dest && isSameObject(Weak<NotFloor>(dest->CurrentNotFloor()), belongTo);
}

}  // namespace cg
