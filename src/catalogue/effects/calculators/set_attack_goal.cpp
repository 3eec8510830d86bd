/*
 * Defines an effect whose task form only hands back the shared refusal task.
 */
#include "catalogue/effects/calculators/set_attack_goal.h"

#include "catalogue/effects/calculators/calculator_only.h"

namespace cg {

CG_DEFINE_CLASS(SetAttackGoal)

Task SetAttackGoal::effct(Weak<Entity>, Goals, Weak<EventData>) {
    return refuseTaskForm(*this);
}

}  // namespace cg
