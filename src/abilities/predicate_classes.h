#pragma once
#include "platform/class_registry.h"

namespace cg {

// The conditions, event conditions, event goal conditions, filters and goal getters that content
// may name, with their abstract bases.
void registerPredicateClasses(ClassRegistry& registry);

}  // namespace cg
