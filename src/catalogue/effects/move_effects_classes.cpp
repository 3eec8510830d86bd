/*
 * Puts the static class of the movement, touch and hand effects into the registry the caller
 * passes in. It keeps no state of its own. Calling staticClass needs the full class definition,
 * hence one include per effect.
 */
#include "catalogue/effects/move_effects_classes.h"

#include "catalogue/effects/hand/auto_put.h"
#include "catalogue/effects/hand/create_not_floor_to_cards_panel.h"
#include "catalogue/effects/hand/fill_same_x_card.h"
#include "catalogue/effects/hand/put_card.h"
#include "catalogue/effects/hand/refresh_card.h"
#include "catalogue/effects/hand/refresh_same_x_card.h"
#include "catalogue/effects/movement/exchange_effe.h"
#include "catalogue/effects/movement/fly_and_fly_touch.h"
#include "catalogue/effects/movement/grid_move.h"
#include "catalogue/effects/movement/push_enemy_to_up_air.h"
#include "catalogue/effects/movement/push_not_floor_to_air.h"
#include "catalogue/effects/movement/random_move_to_other_column.h"
#include "catalogue/effects/touch/belong_to_collect_not_floor.h"
#include "catalogue/effects/touch/let_goal_eat_left_right_food.h"
#include "catalogue/effects/touch/let_player_follower_back.h"
#include "catalogue/effects/touch/let_role_attack.h"
#include "catalogue/effects/touch/move_and_touch_same_x_card.h"

namespace cg {

// Adds just the classes it names, so a new effect of these groups needs both an include above and
// an add line here.
void registerMoveEffectClasses(ClassRegistry& registry) {
    // Movement.
    registry.add(GridMove::staticClass());
    registry.add(FlyAndFlyTouch::staticClass());
    // The two push effects share one search in air_push: this one authors the choice of nearest or
    // farthest, the next one the choice of up or down.
    registry.add(PushEnemyToUpAir::staticClass());
    registry.add(PushNotFloorToAir::staticClass());
    registry.add(RandomMoveToOtherColumn::staticClass());
    // Moves the effect's owner, whereas the movement effects above move the goals.
    registry.add(ExchangeEffe::staticClass());
    // Touch, collection and eating.
    registry.add(BelongToCollectNotFloor::staticClass());
    registry.add(LetGoalEatLeftRightFood::staticClass());
    registry.add(LetPlayerFollowerBack::staticClass());
    registry.add(LetRoleAttack::staticClass());
    registry.add(MoveAndTouchSameXCard::staticClass());
    // The hand.
    registry.add(AutoPut::staticClass());
    registry.add(PutCard::staticClass());
    // Takes the goal itself as the hand card, while RefreshSameXCard below reads only the goal's
    // column.
    registry.add(RefreshCard::staticClass());
    registry.add(RefreshSameXCard::staticClass());
    registry.add(FillSameXCard::staticClass());
    registry.add(CreateNotFloorToCardsPanel::staticClass());
}

}  // namespace cg
