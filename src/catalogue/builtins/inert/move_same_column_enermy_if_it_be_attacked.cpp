/*
 * Subscribes to attacks as soon as it awakes, yet answers them with an empty task and no change.
 */
#include "catalogue/builtins/inert/move_same_column_enermy_if_it_be_attacked.h"

namespace cg {

CG_DEFINE_CLASS(MoveSameColumnEnermyIfItBeAttacked)

void MoveSameColumnEnermyIfItBeAttacked::awake() {
    Ability::awake();
    listen(EventEnums::OnAttack, invokeListener());
}

Task MoveSameColumnEnermyIfItBeAttacked::invokeAbility(EventData&) {
    return Task{};
}

}  // namespace cg
