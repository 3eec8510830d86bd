#pragma once
// IsBelongToInBattleField: the owner is a piece on the battlefield (BattleField) or in the hand (CardsPanel);
// any other location gives false. The record plays no part.
#include "abilities/event_conditions/event_condition.h"
#include "core/enums/not_floor_locations.h"

namespace cg {

class IsBelongToInBattleField : public EventCondition {
    CG_CLASS(IsBelongToInBattleField, EventCondition)
  public:
    NotFloorLocations location = NotFloorLocations::BattleField;

    bool isOk(Entity* belongTo, EventData* eventData) const override;

    static void describe(ClassBuilder<IsBelongToInBattleField>& c);
};

}  // namespace cg
