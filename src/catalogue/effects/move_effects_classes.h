#pragma once
#include "platform/class_registry.h"

namespace cg {

// The movement, touch and hand effects.
void registerMoveEffectClasses(ClassRegistry& registry);

}  // namespace cg
