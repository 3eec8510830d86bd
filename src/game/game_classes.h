#pragma once
// The composition root: every class that content may name, from every layer.
#include "platform/class_registry.h"

namespace cg {

void registerGameClasses(ClassRegistry& registry);

}  // namespace cg
