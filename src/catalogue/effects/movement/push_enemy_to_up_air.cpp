/*
 * Runs the shared air push upwards, with isFirstOrFinal choosing which air piece of the run is
 * taken.
 */
#include "catalogue/effects/movement/push_enemy_to_up_air.h"

#include "catalogue/effects/movement/air_push.h"

namespace cg {

CG_DEFINE_CLASS(PushEnemyToUpAir)

void PushEnemyToUpAir::describe(ClassBuilder<PushEnemyToUpAir>& c) {
    c.field("isFirstOrFinal", &PushEnemyToUpAir::isFirstOrFinal);
}

Task PushEnemyToUpAir::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    // The flag is passed by value, so the task does not read this object later.
    return air_push::pushGoals(std::move(goals), true, isFirstOrFinal);
}

}  // namespace cg
