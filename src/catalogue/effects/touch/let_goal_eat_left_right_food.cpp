/*
 * Makes goal pieces consume neighbouring Food: effct chooses what to eat and the static eat
 * carries out one meal. Each meal is awaited before the next begins, so the right side is looked
 * up on the board as the left meal left it. Handles are weak and rechecked after waits, because
 * either piece can vanish in the meantime.
 */
#include "catalogue/effects/touch/let_goal_eat_left_right_food.h"

#include "battle/battle_tasks.h"
#include "battle/not_floor.h"
#include "catalogue/effects/effect_support.h"
#include "core/battle_durations.h"

namespace cg {

CG_DEFINE_CLASS(LetGoalEatLeftRightFood)

namespace {

// Accepts null, so a missing neighbour can be passed straight in.
bool isFood(const NotFloor* piece) {
    return piece && !piece->IsThisDestroyed() && piece->isTagsHave(NotFloorTags::Food);
}

}  // namespace

Task LetGoalEatLeftRightFood::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        Weak<NotFloor> eater = effect_support::livePiece(goal);
        if (!eater) continue;
        const bool left = isFood(eater->LeftNotFloor());
        const bool right = isFood(eater->RightNotFloor());
        if (left) {
            co_await effect_support::onSceneController(eat(eater, eater->LeftNotFloor()), "eat");
            if (!effect_support::livePiece(eater.get())) continue;
        }
        if (right) {
            // Fetched afresh because the first meal may have changed the neighbour. It is not
            // tested for Food again: the answer taken before eating stands.
            Weak<NotFloor> now = eater->RightNotFloor();
            if (now) co_await effect_support::onSceneController(eat(eater, now), "eat");
        }
    }
}

Task LetGoalEatLeftRightFood::eat(Weak<NotFloor> eater, Weak<NotFloor> food) {
    if (!effect_support::livePiece(eater.get()) || !effect_support::livePiece(food.get())) co_return;
    const float time = BattleDurations::fillTime;
    (void)food->Move(Vec2(eater->gridPosition), time);
    co_await waitSeconds(time);
    if (!effect_support::livePiece(food.get())) co_return;
    // An eater that went meanwhile eats nothing: the food goes back to its cell.
    if (!effect_support::livePiece(eater.get())) {
        food->setPosition(Vec2(food->gridPosition));
        co_return;
    }
    co_await BattleTasks::touch(food, eater);
    // The touch may already have destroyed the food.
    if (NotFloor* eaten = effect_support::livePiece(food.get())) eaten->destroyGameObject();
}

}  // namespace cg
