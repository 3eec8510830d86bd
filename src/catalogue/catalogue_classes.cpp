#include "catalogue/catalogue_classes.h"

#include "catalogue/effects/value_effects_classes.h"

namespace cg {

void registerCatalogueClasses(ClassRegistry& registry) {
    // Value, creation and calculator effects.
    registerValueEffectClasses(registry);
}

}  // namespace cg
