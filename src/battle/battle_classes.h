#pragma once
#include "platform/class_registry.h"

namespace cg {

// The classes of the battle layer that content may name.
void registerBattleClasses(ClassRegistry& registry);

}  // namespace cg
