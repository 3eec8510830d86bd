/*
 * Copies food touched by the owner and hands a portion to each chosen goal. The work spans two
 * events: prepareFood stores a copy in food while the touch is going on, and shareFood later
 * clones that copy once per goal and starts the moves. The static task share then waits out the
 * flight, removes the stored copy and lets the goals touch their portions one after another.
 */
#include "catalogue/builtins/pieces/on_touch_food_share_food.h"

#include <memory>

#include "battle/battle_tasks.h"
#include "battle/events/touch_event.h"
#include "battle/not_floor.h"
#include "catalogue/builtins/builtin_tasks.h"
#include "core/battle_durations.h"
#include "platform/clone.h"

namespace cg {

CG_DEFINE_CLASS(OnTouchFoodShareFood)

void OnTouchFoodShareFood::describe(ClassBuilder<OnTouchFoodShareFood>& c) {
    using O = OnTouchFoodShareFood;
    c.field("isOnlyPutTouch", &O::isOnlyPutTouch)
        .field("abilityGoalGetters", &O::abilityGoalGetters)
        .privateField("food", &O::food);
}

void OnTouchFoodShareFood::awake() {
    Ability::awake();
    listen(EventEnums::TouchEvent, -1, EventListener::bind<&OnTouchFoodShareFood::prepareFood>(*this));
    listen(EventEnums::AfterTouchEvent, eventListenerOrder,
           EventListener::bind<&OnTouchFoodShareFood::shareFood>(*this));
}

Task OnTouchFoodShareFood::prepareFood(EventData& data) {
    auto* touch = dynamic_cast<TouchEvent*>(&data);
    Entity* owner = BelongTo();
    // Only the first toucher counts: an owner that is itself touched by another piece prepares
    // nothing.
    if (!touch || !owner || IsThisDestroyed() || touch->Toucher1.get() != owner) return Task{};
    if (isOnlyPutTouch && touch->TouchType != TouchTypes::PutTouch) return Task{};
    NotFloor* eaten = touch->Toucher2.get();
    if (!eaten || !eaten->isTagsHave(NotFloorTags::Food)) return Task{};
    // One food at a time: a copy kept from an earlier touch that was never shared goes first.
    if (NotFloor* old = food.get()) old->destroyGameObject();
    // Cloning now keeps the food available to shareFood even if the original is consumed by the
    // touch.
    GameObject& copy = instantiate(eaten->gameObject(), owner->gameObject());
    copy.setLocalPosition({0, 0, 0});
    food = copy.getBehaviour<NotFloor>();
    return Task{};
}

Task OnTouchFoodShareFood::shareFood(EventData& data) {
    // An empty food means that no food touch was prepared, so other touches end here.
    NotFloor* kept = food.get();
    Entity* owner = BelongTo();
    if (!kept || !owner || IsThisDestroyed()) return Task{};
    GridObjectList goals = GoalGetter::getGoalFromGoalGetters(abilityGoalGetters, owner, &data);
    Portions portions;
    for (const Weak<GridObject>& goal : goals) {
        // A goal that is already gone gets no portion.
        if (!goal) continue;
        GameObject& copy = instantiate(kept->gameObject(), owner->gameObject());
        auto* portion = copy.getBehaviour<NotFloor>();
        portion->Move(goal->Position(), BattleDurations::fillTime);
        portions.emplace_back(portion, goal);
    }
    // The ability is passed as a weak reference and the list is moved, so the task owns the list
    // and can finish without the ability.
    return share(this, std::move(portions));
}

Task OnTouchFoodShareFood::share(Weak<OnTouchFoodShareFood> self, Portions portions) {
    // The wait is 5 percent longer than the move: a fill time of 1 second gives 1.05 seconds, so
    // the portions have time to arrive.
    co_await waitSeconds(static_cast<double>(BattleDurations::fillTime) * 1.05);
    if (self) {
        if (NotFloor* kept = self->food.get()) kept->destroyGameObject();
        // Cleared before the touches below, whose own AfterTouchEvent would otherwise find food
        // still set and could share it again.
        self->food.reset();
    }
    for (auto& [portion, goal] : portions) {
        auto* eater = dynamic_cast<NotFloor*>(goal.get());
        // Each touch is awaited, and pieces may vanish during it, so both sides are tested just
        // before their turn.
        if (portion && !portion->IsThisDestroyed() && eater && !eater->IsThisDestroyed())
            co_await BattleTasks::touch(portion, eater);
        // The touch may already have destroyed the portion, hence the second test.
        if (portion && !portion->IsThisDestroyed()) portion->destroyGameObject();
    }
}

Task OnTouchFoodShareFood::invokeAbility(EventData&) {
    return builtin::oneFrame();
}

}  // namespace cg
