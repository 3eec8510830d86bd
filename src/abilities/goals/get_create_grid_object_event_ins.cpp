/*
 * Takes Who from an EnterBattleFieldEvent, ignoring the owner; when transClass yields no such
 * record, nothing is added.
 */
#include "abilities/goals/get_create_grid_object_event_ins.h"

#include "battle/events/enter_battle_field_event.h"

namespace cg {

CG_DEFINE_CLASS(GetCreateGridObjectEventIns)

void GetCreateGridObjectEventIns::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<EnterBattleFieldEvent>(eventData)) add(returnData, record->Who.get());
}

}  // namespace cg
