/*
 * Compares the owner with both sides of a CalculateMoveEnergyCostData record, the mover and the
 * piece now on the destination floor, and returns the opposite side.
 */
#include "abilities/goals/get_calculate_move_energy_another.h"

#include "battle/events/calculate_move_energy_cost_data.h"
#include "battle/floor.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetCalculateMoveEnergy_Another)

void GetCalculateMoveEnergy_Another::get(GridObjectList& returnData, Entity* belongTo,
                                         EventData* eventData) const {
    auto* record = transClass<CalculateMoveEnergyCostData>(eventData);
    if (!record) return;
    Floor* dest = record->DestFloor.get();
    NotFloor* onDest = dest ? dest->CurrentNotFloor() : nullptr;
    NotFloor* mover = record->WhoMove.get();
    if (!belongTo) return;
    // An owner moving onto an empty floor fails both tests, as does an owner that is neither
    // party, and nothing is added.
    if (mover && mover == belongTo && onDest)
        add(returnData, onDest);
    else if (onDest && onDest == belongTo)
        add(returnData, mover);
}

}  // namespace cg
