/*
 * Copies the surviving targets out of an AttackEvent; when transClass yields no such record the
 * result stays empty.
 */
#include "abilities/goals/get_attackeder.h"

#include "battle/events/attack_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(GetAttackeder)

void GetAttackeder::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    auto* record = transClass<AttackEvent>(eventData);
    if (!record) return;
    // The references are weak, so a vanished piece is skipped before its flag is read.
    for (const Weak<NotFloor>& piece : record->BeAttackers)
        if (NotFloor* p = piece.get(); p && !p->IsThisDestroyed()) add(returnData, p);
}

}  // namespace cg
