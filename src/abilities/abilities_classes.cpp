#include "abilities/abilities_classes.h"

#include "abilities/ability/ability.h"
#include "abilities/ability/add_abilities_buff.h"
#include "abilities/ability/buff.h"
#include "abilities/ability/effection.h"
#include "abilities/configurable_classes.h"
#include "abilities/predicate_classes.h"
#include "abilities/values/change_int_value_strategy.h"
#include "abilities/values/get_belong_to_field_value.h"
#include "abilities/values/get_object_field_value.h"
#include "abilities/values/level_up_strategy.h"
#include "abilities/values/object_estimater.h"

namespace cg {

void registerAbilitiesClasses(ClassRegistry& registry) {
    // The bases, so that references may name them in "class".
    registry.add(Ability::staticClass());
    registry.add(Buff::staticClass());
    registry.add(Effection::staticClass());
    registry.add(AddAbilitiesBuff::staticClass());

    // Value and level-up strategies.
    registry.add(GetValueStrategy::staticClass());
    registry.add(GetBelongToFieldValue::staticClass());
    registry.add(GetObjectFieldValue::staticClass());
    registry.add(ChangeIntValueStrategy::staticClass());
    registry.add(LevelUpStrategy::staticClass());
    registry.add(LevelUpStrategy_NotFloor::staticClass());
    registry.add(ObjectEstimater::staticClass());

    // Conditions, filters and goal getters; the configurable abilities and authored listeners.
    registerPredicateClasses(registry);
    registerConfigurableClasses(registry);
}

}  // namespace cg
