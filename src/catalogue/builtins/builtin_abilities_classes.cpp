/*
 * Fills the class registry it is given with the descriptors of the built-in abilities. Each line
 * asks one class for its descriptor through staticClass() and hands it to add, in alphabetical
 * order of class name. The function keeps no state of its own and reads nothing back from the
 * registry, so its whole effect lies in the calls to add.
 */
#include "catalogue/builtins/builtin_abilities_classes.h"

#include "catalogue/builtins/board/cannon.h"
#include "catalogue/builtins/board/enemy_balloon.h"
#include "catalogue/builtins/combat/damage_defencer.h"
#include "catalogue/builtins/inert/collect_energy.h"
#include "catalogue/builtins/inert/move_same_column_enermy_if_it_be_attacked.h"
#include "catalogue/builtins/inert/wind_ability.h"
#include "catalogue/builtins/pieces/drop_not_floor_on_dead.h"
#include "catalogue/builtins/pieces/on_touch_food_share_food.h"
#include "catalogue/builtins/puts/click_to_put_same_x_card.h"
#include "catalogue/builtins/puts/give_drag_put.h"
#include "catalogue/builtins/puts/not_putable_floor.h"
#include "catalogue/builtins/states/fly_ability.h"
#include "catalogue/builtins/states/freeze.h"
#include "catalogue/builtins/states/sleep.h"

namespace cg {

// The caller owns the registry. An include above without its line here compiles but adds nothing,
// so an ability needs both.
void registerBuiltinAbilityClasses(ClassRegistry& registry) {
    registry.add(Cannon::staticClass());
    registry.add(ClickToPutSameXCard::staticClass());
    registry.add(CollectEnergy::staticClass());
    registry.add(DamageDefencer::staticClass());
    registry.add(DropNotFloorOnDead::staticClass());
    registry.add(EnemyBalloon::staticClass());
    registry.add(FlyAbility::staticClass());
    registry.add(Freeze::staticClass());
    registry.add(GiveDragPut::staticClass());
    registry.add(MoveSameColumnEnermyIfItBeAttacked::staticClass());
    registry.add(NotPutableFloor::staticClass());
    registry.add(OnTouchFoodShareFood::staticClass());
    registry.add(Sleep::staticClass());
    registry.add(WindAbility::staticClass());
}

}  // namespace cg
