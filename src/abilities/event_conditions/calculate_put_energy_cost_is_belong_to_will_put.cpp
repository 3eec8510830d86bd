/*
 * Compares the card about to be put, as named by a put cost record, with the owner by instance id;
 * a wrong record, or a card or owner that is missing, gives false.
 */
#include "abilities/event_conditions/calculate_put_energy_cost_is_belong_to_will_put.h"

#include "battle/events/calculate_put_energy_cost_data.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(CalculatePutEnergyCost_IsBelongToWillPut)

bool CalculatePutEnergyCost_IsBelongToWillPut::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<CalculatePutEnergyCostData>(eventData);
    return record && isSameObject(record->PutWho, belongTo);
}

}  // namespace cg
