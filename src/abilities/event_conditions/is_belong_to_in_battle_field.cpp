/*
 * Answers from the owner's present state rather than from the event, by asking the piece whether
 * it is in the configured place.
 */
#include "abilities/event_conditions/is_belong_to_in_battle_field.h"

#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToInBattleField)

void IsBelongToInBattleField::describe(ClassBuilder<IsBelongToInBattleField>& c) {
    c.field("location", &IsBelongToInBattleField::location);
}

bool IsBelongToInBattleField::isOk(Entity* belongTo, EventData*) const {
    const auto* piece = dynamic_cast<const NotFloor*>(belongTo);
    // An owner that is not a NotFloor, or is null, fails for every location.
    if (!piece) return false;
    switch (location) {
        case NotFloorLocations::BattleField:
            return piece->IsInBattleField();
        case NotFloorLocations::CardsPanel:
            return piece->IsInCardsPanel();
        default:
            return false;
    }
}

}  // namespace cg
