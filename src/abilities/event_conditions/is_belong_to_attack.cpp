/*
 * Matches an attack record's attacker to the owner by instance id; a wrong record, a vanished
 * attacker or a null owner gives false.
 */
#include "abilities/event_conditions/is_belong_to_attack.h"

#include "battle/events/attack_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToAttack)

bool IsBelongToAttack::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<AttackEvent>(eventData);
    return record && isSameObject(record->Attacker, belongTo);
}

}  // namespace cg
