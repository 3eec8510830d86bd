#pragma once
// The task form of an effect that acts only inside a calculator (SetValueChangeDelta,
// MoveOrPutAuthority, SetAttackGoal): refused as not implemented, an authoring error that ends
// the effect.
#include "platform/task.h"

namespace cg {

class Effection;

Task refuseTaskForm(const Effection& effect);

}  // namespace cg
