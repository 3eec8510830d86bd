/*
 * Takes Who from an EnterBattleFieldEvent, whoever the owner is; when transClass yields no such
 * record, nothing is added.
 */
#include "abilities/goals/get_who_enter_battle_field.h"

#include "battle/events/enter_battle_field_event.h"

namespace cg {

CG_DEFINE_CLASS(GetWhoEnterBattleField)

void GetWhoEnterBattleField::get(GridObjectList& returnData, Entity*, EventData* eventData) const {
    if (auto* record = transClass<EnterBattleFieldEvent>(eventData)) add(returnData, record->Who.get());
}

}  // namespace cg
