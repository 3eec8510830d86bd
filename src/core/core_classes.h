#pragma once
#include "platform/class_registry.h"

namespace cg {

// The classes of the object model that content may name.
void registerCoreClasses(ClassRegistry& registry);

}  // namespace cg
