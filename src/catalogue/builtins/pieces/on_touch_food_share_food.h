#pragma once
// OnTouchFoodShareFood: a piece that shares the food it touches with its followers. When the
// owner touches a piece tagged Food (only by being put onto it, with isOnlyPutTouch), a copy of
// the food is kept under the owner (prepareFood, before every default touch reaction). Once the
// touch is over (shareFood), a copy of it flies to each goal of abilityGoalGetters; after the
// flight the kept food goes, and each goal touches its own copy (TouchEvent, then AfterTouchEvent,
// on the application controller), as if it had eaten it. A copy still there after its touch is
// destroyed; a copy whose goal is gone, or is not a piece, touches nothing and is destroyed.
//
// Registration, when created: TouchEvent -> prepareFood at order -1, AfterTouchEvent ->
// shareFood at order eventListenerOrder.
#include <utility>
#include <vector>

#include "abilities/ability/ability.h"
#include "abilities/goals/goal_getter.h"

namespace cg {

class NotFloor;

class OnTouchFoodShareFood : public Ability {
    CG_CLASS(OnTouchFoodShareFood, Ability)
  public:
    bool isOnlyPutTouch = false;
    GoalGetterList abilityGoalGetters;
    // Run-time only: the copy of the food being shared.
    Weak<NotFloor> food;

    Task prepareFood(EventData& data);
    Task shareFood(EventData& data);
    // Waits one frame and does nothing.
    Task invokeAbility(EventData& data) override;

    static void describe(ClassBuilder<OnTouchFoodShareFood>& c);

  protected:
    void awake() override;

  private:
    using Portions = std::vector<std::pair<Weak<NotFloor>, Weak<GridObject>>>;
    // The flight, the end of the kept food and the touches; holds only weak references.
    static Task share(Weak<OnTouchFoodShareFood> self, Portions portions);
};

}  // namespace cg
