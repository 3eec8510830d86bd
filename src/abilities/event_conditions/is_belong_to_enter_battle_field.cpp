/*
 * Takes the event record as an EnterBattleFieldEvent and matches its Who against the owner; a
 * record that does not cast gives false.
 */
#include "abilities/event_conditions/is_belong_to_enter_battle_field.h"

#include "battle/events/enter_battle_field_event.h"
#include "battle/grid_object.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToEnterBattleField)

bool IsBelongToEnterBattleField::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<EnterBattleFieldEvent>(eventData);
    return record && isSameObject(record->Who, belongTo);
}

}  // namespace cg
