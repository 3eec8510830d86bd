/*
 * Runs the shared air push towards the nearest air piece, with isUpOrDown choosing the direction.
 */
#include "catalogue/effects/movement/push_not_floor_to_air.h"

#include "catalogue/effects/movement/air_push.h"

namespace cg {

CG_DEFINE_CLASS(PushNotFloorToAir)

void PushNotFloorToAir::describe(ClassBuilder<PushNotFloorToAir>& c) {
    c.field("isUpOrDown", &PushNotFloorToAir::isUpOrDown);
}

Task PushNotFloorToAir::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    // The flag is passed by value, so the task does not read this object later.
    return air_push::pushGoals(std::move(goals), isUpOrDown, true);
}

}  // namespace cg
