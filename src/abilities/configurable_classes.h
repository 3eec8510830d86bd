#pragma once
#include "platform/class_registry.h"

namespace cg {

// The configurable abilities and the authored listener behaviours.
void registerConfigurableClasses(ClassRegistry& registry);

}  // namespace cg
