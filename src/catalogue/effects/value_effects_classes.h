#pragma once
#include "platform/class_registry.h"

namespace cg {

// The effects that change values, adjust calculations, create or remove pieces and raise events,
// and the effects that do nothing.
void registerValueEffectClasses(ClassRegistry& registry);

}  // namespace cg
