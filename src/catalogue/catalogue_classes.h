#pragma once
#include "platform/class_registry.h"

namespace cg {

// The classes of the catalogue layer that content may name.
void registerCatalogueClasses(ClassRegistry& registry);

}  // namespace cg
