#pragma once
// LetGoalEatLeftRightFood: each goal piece eats the food beside it, left before right. Whether the
// left and the right neighbour carry Food is decided before eating (no neighbour at the grid's
// edge is no food); after the left one, the piece then standing to the right is eaten. Eating a
// piece f, started on the scene controller and waited for: f moves to the goal's cell over the
// fill time (the effect waits the fill time), f touches the goal (TouchEvent, then
// AfterTouchEvent, each waited for), and f is destroyed. A goal that is gone eats nothing more.
#include "abilities/ability/effection.h"

namespace cg {

class NotFloor;

class LetGoalEatLeftRightFood : public Effection {
    CG_CLASS(LetGoalEatLeftRightFood, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;
    // `eater` eats `food`.
    static Task eat(Weak<NotFloor> eater, Weak<NotFloor> food);
};

}  // namespace cg
