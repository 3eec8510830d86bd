/*
 * Puts a new piece on the cell of an owner that dies or returns to the stage deck. One handler
 * serves both events: it finds out which piece left, checks that it is the owner and that no other
 * piece holds the cell, then passes plain values to the static coroutine drop. That one creates
 * the piece, sets its uses and power, and finally announces its entry and waits for the listeners.
 */
#include "catalogue/builtins/pieces/drop_not_floor_on_dead.h"

#include <memory>

#include "battle/battle_field_controller.h"
#include "battle/events/back_to_stage_deck_event_data.h"
#include "battle/events/dead_event.h"
#include "battle/events/enter_battle_field_event.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/coroutine_notifier.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(DropNotFloorOnDead)

void DropNotFloorOnDead::describe(ClassBuilder<DropNotFloorOnDead>& c) {
    using D = DropNotFloorOnDead;
    c.field("dropWhat", &D::dropWhat)
        .field("notFloorUseTimes", &D::notFloorUseTimes)
        .field("isResetPower", &D::isResetPower)
        .field("notFloorPower", &D::notFloorPower);
}

void DropNotFloorOnDead::start() {
    Ability::start();
    listen(EventEnums::OnDead, invokeListener());
    listen(EventEnums::OnBackToStageDeck, invokeListener());
}

Task DropNotFloorOnDead::invokeAbility(EventData& data) {
    NotFloor* who = nullptr;
    if (auto* dead = dynamic_cast<DeadEvent*>(&data))
        who = dead->WhoDead.get();
    else if (auto* back = dynamic_cast<BackToStageDeckEventData*>(&data))
        who = back->Who.get();
    // The null test comes first: without it, an unrelated event and an ability with no owner would
    // compare equal as null.
    if (!who || who != BelongTo()) return Task{};
    if (!dropWhat) {
        log::warn("{}: DropNotFloorOnDead has no dropWhat", gameObject().name());
        return Task{};
    }
    // The cell is the owner's (dying there) or free (it left); a piece that took it meanwhile keeps it.
    if (SceneController* sc = SceneController::SC())
        if (NotFloor* occupant = sc->getNotFloor(who->gridPosition); occupant && occupant != who) {
            log::warn("{}: {} stands on the cell, {} is not dropped", gameObject().name(),
                      occupant->gameObject().name(), dropWhat.name());
            return Task{};
        }
    // The settings are read out of the ability now, since drop has no access to it later.
    return drop(who->gridPosition, dropWhat.get(), notFloorUseTimes, isResetPower, notFloorPower);
}

Task DropNotFloorOnDead::drop(Vec2i cell, const Template* prefab, int useTimes, bool resetPower, int power) {
    SceneController* sc = SceneController::SC();
    if (!sc) co_return;
    // The cast gives null when the prefab does not make a NotFloor, and the task then ends without
    // an announcement. The weak reference notices if the piece disappears in the calls below.
    Weak<NotFloor> piece = dynamic_cast<NotFloor*>(&sc->generateGridObjectToGrid(cell, *prefab));
    if (!piece) co_return;
    // No uses (0 or less) destroys the new piece at once: then there is no entry to announce.
    piece->setUseTimes(useTimes);
    if (!piece || piece->IsThisDestroyed()) co_return;
    // Uses and power are set before the announcement, so listeners to the entry already see the
    // final values. Without resetPower the piece keeps the power it was created with.
    if (resetPower) piece->setPower(power);
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) co_return;
    // Shared ownership lets the notification hold the event for as long as its listeners run.
    auto enter = std::make_shared<EnterBattleFieldEvent>();
    enter->Who = piece.get();
    co_await sc->startTask(bc->GlobalGameEventsNotifier().notify(EventEnums::OnEnterBattleField, enter),
                           "DropNotFloorOnDead.notifyEnter");
}

}  // namespace cg
