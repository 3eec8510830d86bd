#pragma once
#include "platform/class_registry.h"

namespace cg {

// The classes of the modes layer that content may name.
void registerModesClasses(ClassRegistry& registry);

}  // namespace cg
