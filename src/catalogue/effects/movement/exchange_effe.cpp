/*
 * Makes sure that the scene, the owner, the first goal and that goal's floor all exist, then
 * awaits one of the scene controller's two exchanges, picked by isTouch.
 */
#include "catalogue/effects/movement/exchange_effe.h"

#include "battle/floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(ExchangeEffe)

void ExchangeEffe::describe(ClassBuilder<ExchangeEffe>& c) {
    c.field("isTouch", &ExchangeEffe::isTouch);
}

Task ExchangeEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    const bool touch = isTouch;
    SceneController* sc = SceneController::SC();
    if (!sc || goals.empty()) co_return;
    GridObject* first = effect_support::liveGridObject(goals.front());
    Weak<NotFloor> owner = effect_support::livePiece(belongTo);
    if (!first || !owner) co_return;
    // Asked of the grid object, so the goal need not be a piece.
    Weak<Floor> floor = first->CurrrentFloor();
    if (!floor) co_return;
    // The touching form is given the piece and the floor; the other gets only their two cells,
    // read before the exchange changes anything.
    if (touch)
        co_await effect_support::onController(sc->ExchangeNotFloors(owner, floor), "ExchangeNotFloors");
    else
        co_await effect_support::onController(
            sc->ExchangeNotFloorsButNoTouch(owner->gridPosition, floor->gridPosition),
            "ExchangeNotFloorsButNoTouch");
}

}  // namespace cg
