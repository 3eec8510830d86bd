#include "catalogue/catalogue_classes.h"

#include "catalogue/attack/attack.h"
#include "catalogue/attack/attack_back.h"
#include "catalogue/builtins/builtin_abilities_classes.h"

namespace cg {

void registerCatalogueClasses(ClassRegistry& registry) {
    // Attack and attack-back.
    registry.add(Attack::staticClass());
    registry.add(AttackBack::staticClass());
    registerBuiltinAbilityClasses(registry);
}

}  // namespace cg
