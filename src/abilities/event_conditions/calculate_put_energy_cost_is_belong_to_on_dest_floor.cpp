/*
 * Follows a put cost record to its destination floor and tests whether the owner is the piece
 * occupying it.
 */
#include "abilities/event_conditions/calculate_put_energy_cost_is_belong_to_on_dest_floor.h"

#include "battle/events/calculate_put_energy_cost_data.h"
#include "battle/floor.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(CalculatePutEnergyCost_IsBelongToOnDestFloor)

bool CalculatePutEnergyCost_IsBelongToOnDestFloor::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<CalculatePutEnergyCostData>(eventData);
    Floor* dest = record ? record->Dest.get() : nullptr;
    // Wrapping the occupant in a weak reference lets isSameObject handle an unoccupied floor: the
    // reference reads as nothing and the answer is false.
    return dest && isSameObject(Weak<NotFloor>(dest->CurrentNotFloor()), belongTo);
}

}  // namespace cg
