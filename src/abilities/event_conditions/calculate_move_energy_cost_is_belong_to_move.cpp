/*
 * Compares the mover of a move cost record with the owner by instance id; another record type, a
 * mover that is gone or a null owner gives false.
 */
#include "abilities/event_conditions/calculate_move_energy_cost_is_belong_to_move.h"

#include "battle/events/calculate_move_energy_cost_data.h"

namespace cg {

CG_DEFINE_CLASS(CalculateMoveEnergyCost_IsBelongToMove)

bool CalculateMoveEnergyCost_IsBelongToMove::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<CalculateMoveEnergyCostData>(eventData);
    // Must stay equivalent to ownerSubject's MovingPiece, since callers may skip asking on the
    // strength of it.
    return record && isSameObject(record->WhoMove, belongTo);
}

}  // namespace cg
