/*
 * Hands the class objects of the value, calculator, creation, event and do-nothing effects to a
 * class registry. The function runs straight through, keeps no state of its own and adds each
 * listed class once. The groups follow the folders the headers come from, so a new effect needs
 * its include above and an add in the matching group.
 */
#include "catalogue/effects/value_effects_classes.h"

#include "catalogue/effects/calculators/move_or_put_authority.h"
#include "catalogue/effects/calculators/set_attack_goal.h"
#include "catalogue/effects/calculators/set_move_energy_cost.h"
#include "catalogue/effects/calculators/set_put_energy_cost.h"
#include "catalogue/effects/calculators/set_value_change_delta.h"
#include "catalogue/effects/creation/create_not_floor_effe.h"
#include "catalogue/effects/creation/set_dead.h"
#include "catalogue/effects/creation/shapeshift.h"
#include "catalogue/effects/creation/trans_cyan_or_mature.h"
#include "catalogue/effects/events/notify_event_effe.h"
#include "catalogue/effects/noop/drop_chest_thing.h"
#include "catalogue/effects/noop/empty_effe.h"
#include "catalogue/effects/noop/random_add_virtual_card_power.h"
#include "catalogue/effects/values/add_level.h"
#include "catalogue/effects/values/add_power_by_around_enemy_count.h"
#include "catalogue/effects/values/add_power_effe.h"
#include "catalogue/effects/values/add_recover_power_on_add_power.h"
#include "catalogue/effects/values/change_attack_damage.h"
#include "catalogue/effects/values/change_global_value.h"
#include "catalogue/effects/values/change_value_effe.h"

namespace cg {

void registerValueEffectClasses(ClassRegistry& registry) {
    // Values.
    registry.add(ChangeValueEffe::staticClass());
    // Takes its amount from a number or from the owner, where ChangeValueEffe evaluates a formula
    // to get a new value.
    registry.add(AddPowerEffe::staticClass());
    registry.add(AddPowerByAroundEnemyCount::staticClass());
    // Works only when the effect is run with a DataChangeEvent of Power, unlike the other power
    // effects in this group.
    registry.add(AddRecoverPowerOnAddPower::staticClass());
    registry.add(AddLevel::staticClass());
    registry.add(ChangeGlobalValue::staticClass());
    // Works on the event record and ignores the goals; ChangeGlobalValue ignores both.
    registry.add(ChangeAttackDamage::staticClass());
    // Calculators.
    registry.add(SetMoveEnergyCost::staticClass());
    registry.add(SetPutEnergyCost::staticClass());
    registry.add(SetValueChangeDelta::staticClass());
    registry.add(MoveOrPutAuthority::staticClass());
    registry.add(SetAttackGoal::staticClass());
    // Creation and removal.
    registry.add(CreateNotFloorEffe::staticClass());
    registry.add(Shapeshift::staticClass());
    registry.add(TransCyanOrMature::staticClass());
    registry.add(SetDead::staticClass());
    // Events.
    registry.add(NotifyEventEffe::staticClass());
    // Nothing.
    registry.add(EmptyEffe::staticClass());
    registry.add(DropChestThing::staticClass());
    // Registered like a working effect, although its effct only waits a frame.
    registry.add(RandomAddVirtualCardPower::staticClass());
}

}  // namespace cg
