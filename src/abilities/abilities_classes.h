#pragma once
#include "platform/class_registry.h"

namespace cg {

// The classes of the abilities layer that content may name.
void registerAbilitiesClasses(ClassRegistry& registry);

}  // namespace cg
