#pragma once
#include "platform/class_registry.h"

namespace cg {

// The built-in ability kinds that content may name.
void registerBuiltinAbilityClasses(ClassRegistry& registry);

}  // namespace cg
