/*
 * Flies the goals one after another, a whole flight being awaited before the next begins. A flight
 * loops over move, wait and check, and its shared record carries the current cell and the touched
 * pieces to the listeners of the touch event. The flyer is held weakly and checked again after
 * each wait, since it may be destroyed meanwhile.
 */
#include "catalogue/effects/movement/fly_and_fly_touch.h"

#include "battle/events/not_floor_fly.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"
#include "core/battle_durations.h"
#include "core/utility/directions.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(FlyAndFlyTouch)

void FlyAndFlyTouch::describe(ClassBuilder<FlyAndFlyTouch>& c) {
    c.field("direction", &FlyAndFlyTouch::direction);
}

Task FlyAndFlyTouch::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    const Directions d = direction;
    for (const Weak<GridObject>& goal : goals) {
        Weak<NotFloor> piece = effect_support::livePiece(goal);
        if (!piece) continue;
        co_await effect_support::onSceneController(fly(piece, d), "FlyAndFlyTouch.fly");
    }
}

Task FlyAndFlyTouch::fly(Weak<NotFloor> piece, Directions direction) {
    if (!effect_support::livePiece(piece.get())) co_return;
    piece->gameObject().setAsLastSibling();
    // One record serves the whole flight and nothing here clears it, so the event for a third role
    // still carries the two earlier entries.
    auto record = std::make_shared<NotFloorFly>(piece, piece->gridPosition, direction);
    for (;;) {
        // Steps from the record's cell, because the flight leaves the piece's gridPosition at the
        // start cell.
        const Vec2i next = Utility::getDirectionPointToVector(record->NowIntPosition, direction);
        // A direction outside the enumeration goes nowhere and would never leave the grid.
        if (next == record->NowIntPosition) {
            log::warn("FlyAndFlyTouch: direction {} goes nowhere", static_cast<int>(direction));
            co_return;
        }
        const float time = BattleDurations::fillTime;
        (void)piece->Move(Vec2(next), time);
        // The task of the move is dropped, so this wait alone paces the steps; both use the same
        // time.
        co_await waitSeconds(time);
        if (!effect_support::livePiece(piece.get())) co_return;
        record->NowIntPosition = next;
        SceneController* sc = SceneController::SC();
        // A missing scene ends the flight in the same way as a missing floor.
        if (!sc || !sc->getFloor(next)) {
            piece->destroyGameObject();
            co_return;
        }
        NotFloor* met = effect_support::livePiece(sc->getNotFloor(next));
        // The start cell still holds the flyer, which must not count as touching itself.
        if (met && met != piece.get() && met->isTagsHave(NotFloorTags::Role)) {
            record->FlyToucheders.emplace_back(met);
            co_await effect_support::notifyOnSceneController(EventEnums::OnNotFloorFlyTouch, record);
            // The awaited listeners may have destroyed the flyer, and the next step would
            // dereference it.
            if (!effect_support::livePiece(piece.get())) co_return;
        }
    }
}

}  // namespace cg
