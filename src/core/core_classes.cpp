#include "core/core_classes.h"

#include "core/entity.h"
#include "core/entity_attachment.h"
#include "core/extension.h"

namespace cg {

void registerCoreClasses(ClassRegistry& registry) {
    registry.add(Extension::staticClass());
    registry.add(Entity::staticClass());
    registry.add(EntityAttachment::staticClass());
}

}  // namespace cg
