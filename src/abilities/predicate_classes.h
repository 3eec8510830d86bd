#pragma once
#include "platform/class_registry.h"

namespace cg {

// The conditions, event conditions, event goal conditions, filters and goal getters that content
// may name, with their abstract bases. Also lets the item strategies judge their authored filter
// and conditions with them.
void registerPredicateClasses(ClassRegistry& registry);

}  // namespace cg
