#include "catalogue/catalogue_classes.h"

#include "catalogue/effects/move_effects_classes.h"

namespace cg {

void registerCatalogueClasses(ClassRegistry& registry) {
    // Movement, touch and hand effects.
    registerMoveEffectClasses(registry);
}

}  // namespace cg
