/*
 * Sends goal pieces to the stage deck and turns the power of each into owner power or a dropped
 * piece. Goals are handled strictly one at a time. Power and cell are copied before the return is
 * awaited, because the follower may no longer hold them, or exist, afterwards. The effect's own
 * fields are copied before the loop for the same reason: they are read across waits.
 */
#include "catalogue/effects/touch/let_player_follower_back.h"

#include "battle/events/touch_event.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(LetPlayerFollowerBack)

void LetPlayerFollowerBack::describe(ClassBuilder<LetPlayerFollowerBack>& c) {
    c.field("inheritType", &LetPlayerFollowerBack::inheritType)
        .field("dropWhat", &LetPlayerFollowerBack::dropWhat);
}

namespace {

constexpr int kDropRadius = 8;

}  // namespace

Task LetPlayerFollowerBack::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) {
    const InheritTypes inherit = inheritType;
    const PrefabRef<NotFloor> drop = dropWhat;
    // Cleared ahead of the first wait, not after the followers are back.
    if (auto* touch = transClass<TouchEvent>(eventData)) touch->IsAllowDestNotFloorGoToOriFloor = false;

    for (const Weak<GridObject>& goal : goals) {
        Weak<NotFloor> follower = effect_support::livePiece(goal);
        if (!follower) continue;
        const int power = follower->Power();
        const Vec2i cell = follower->gridPosition;
        co_await follower->startTask(follower->backToStageDeck(), "backToStageDeck");

        if (inherit == InheritTypes::AddPower) {
            Weak<NotFloor> owner = effect_support::livePiece(belongTo);
            // Without an owner the follower has still gone back; its power is given to nobody.
            if (!owner) continue;
            co_await owner->startTask(owner->addPower(owner.get(), power, true), "addPower");
            continue;
        }

        SceneController* sc = SceneController::SC();
        const NotFloor* dropped = drop.component();
        Floor* near = sc ? sc->getFloor(cell) : nullptr;
        if (!dropped || !near) continue;
        std::vector<Floor*> floors = near->randomGetAroundVacantFloors(1, kDropRadius);
        if (floors.empty()) continue;
        Weak<Floor> dest = floors.front();
        // Runs before the copy is created, so it can't hit the new piece.
        if (NotFloor* standing = dest->CurrentNotFloor()) standing->destroyGameObject();
        // A follower that had power 5 in cell (2, 3) gives a copy that starts from (2, 3) with 5.
        co_await effect_support::onSceneController(dropped->instantiateAndMoveToGrid(Vec2(cell), power, dest),
                                                   "instantiateAndMoveToGrid");
    }
}

}  // namespace cg
