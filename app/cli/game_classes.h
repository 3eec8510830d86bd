#pragma once
// Every class that content may name, from every layer the tool links.
#include "platform/class_registry.h"

namespace cg::cli {

void registerGameClasses(ClassRegistry& registry);

}  // namespace cg::cli
