/*
 * Compares two grid cells, that of the object in an EnterBattleFieldEvent and that of the owner,
 * both read when the condition is evaluated.
 */
#include "abilities/event_conditions/is_not_floor_create_position_equal_belong_to_floor.h"

#include "abilities/owner_kind.h"
#include "battle/events/enter_battle_field_event.h"
#include "battle/grid_object.h"

namespace cg {

CG_DEFINE_CLASS(IsNotFloorCreatePositionEqualBelongToFloor)

bool IsNotFloorCreatePositionEqualBelongToFloor::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<EnterBattleFieldEvent>(eventData);
    GridObject* who = record ? record->Who.get() : nullptr;
    // `who` is tested first, so the owner is not resolved for other events.
    return who && who->GridPosition() == ownerAs<GridObject>(belongTo, className()).GridPosition();
}

}  // namespace cg
