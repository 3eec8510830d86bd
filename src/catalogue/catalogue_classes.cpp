#include "catalogue/catalogue_classes.h"

#include "catalogue/attack/attack.h"
#include "catalogue/attack/attack_back.h"
#include "catalogue/effects/move_effects_classes.h"
#include "catalogue/effects/value_effects_classes.h"

namespace cg {

void registerCatalogueClasses(ClassRegistry& registry) {
    // Attack and attack-back.
    registry.add(Attack::staticClass());
    registry.add(AttackBack::staticClass());
    // Value, creation and calculator effects.
    registerValueEffectClasses(registry);
    // Movement, touch and hand effects.
    registerMoveEffectClasses(registry);
}

}  // namespace cg
