#include "abilities/abilities_classes.h"

#include "abilities/ability/ability.h"
#include "abilities/ability/buff.h"
#include "abilities/ability/effection.h"
#include "abilities/predicate_classes.h"

namespace cg {

void registerAbilitiesClasses(ClassRegistry& registry) {
    // The bases, so that references may name them in "class".
    registry.add(Ability::staticClass());
    registry.add(Buff::staticClass());
    registry.add(Effection::staticClass());
    registerPredicateClasses(registry);
}

}  // namespace cg
