/*
 * Checks that the record casts to LevelUpEvent and that its Who is the owner; the level values are
 * not examined.
 */
#include "abilities/event_conditions/is_belong_to_level_up.h"

#include "battle/events/level_up_event.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(IsBelongToLevelUp)

bool IsBelongToLevelUp::isOk(Entity* belongTo, EventData* eventData) const {
    auto* record = transClass<LevelUpEvent>(eventData);
    return record && isSameObject(record->Who, belongTo);
}

}  // namespace cg
