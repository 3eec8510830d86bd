/*
 * Turns a manual exchange onto the owner into a shot followed by a recoil. invokeAbility checks
 * the exchange at once and works out the direction; fire then plays out over several frames,
 * moving the shot cell by cell, damaging what it meets, destroying it and finally swapping the
 * owner backwards. The direction links both halves: the shot flies along it and the recoil goes
 * against it.
 */
#include "catalogue/builtins/board/cannon.h"

#include "battle/events/exchange_event.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "catalogue/builtins/builtin_tasks.h"
#include "core/battle_durations.h"
#include "core/utility/directions.h"

namespace cg {

CG_DEFINE_CLASS(Cannon)

void Cannon::describe(ClassBuilder<Cannon>& c) {
    c.field("anotherNotFloorFilter", &Cannon::anotherNotFloorFilter)
        .field("toucherWhenMoveFilter", &Cannon::toucherWhenMoveFilter)
        .field("step", &Cannon::step);
}

void Cannon::start() {
    Ability::start();
    listen(EventEnums::OnManualExchange, invokeListener());
}

Task Cannon::invokeAbility(EventData& data) {
    auto* exchange = dynamic_cast<ExchangeEvent*>(&data);
    auto* owner = dynamic_cast<NotFloor*>(BelongTo());
    if (!exchange || !owner || IsThisDestroyed()) return Task{};
    NotFloor* shot = exchange->From.get();
    // Points from the cannon to where the shot piece came from. From (2,3) onto (2,2) gives (0,1),
    // squared length 1; a diagonal (1,1) gives 2 and is refused.
    const Vec2i away = exchange->OriFromPosition - exchange->OriToPosition;
    if (!shot || shot == owner || exchange->To.get() != owner || away.x * away.x + away.y * away.y != 1)
        return Task{};
    if (!Filter::isLegal({anotherNotFloorFilter}, shot)) return Task{};
    return fire(this, owner, shot, Utility::vectorToDirection(away));
}

Task Cannon::fire(Weak<Cannon> self, Weak<NotFloor> owner, Weak<NotFloor> shot, Directions d) {
    SceneController* sc = SceneController::SC();
    if (!sc) co_return;
    Weak<SceneController> scene = sc;
    shot->logicLeaveGrid();
    Vec2i cell = shot->gridPosition;
    // Read once, so a later change does not alter this flight. With 0 steps the shot is destroyed
    // where it is.
    const int steps = self ? self->step : 0;
    for (int i = 0; i < steps; ++i) {
        const Vec2i next = Utility::getDirectionPointToVector(cell, d);
        if (!scene || !scene->getFloor(next)) break;
        cell = next;
        co_await shot->Move(Vec2(cell), BattleDurations::fillTime);
        if (!shot || shot->IsThisDestroyed() || !scene) break;
        NotFloor* hit = scene->getNotFloor(cell);
        // Losing the owner or the ability does not stop the flight: the shot travels on without
        // doing damage. The owner's power is read anew for each hit.
        if (!hit || !owner || !self || !Filter::isLegal({self->toucherWhenMoveFilter}, hit)) continue;
        co_await builtin::counted(hit->addPower(Weak<Entity>(owner.get()), -owner->Power(), true),
                                  "Cannon.invokeAbility.addPower");
    }
    if (shot && !shot->IsThisDestroyed()) shot->destroyGameObject();

    if (!scene || !owner || owner->IsThisDestroyed()) co_return;
    // The owner's cell is read only after the flight, since it may have changed meanwhile. With
    // the shot flying along (0,1), an owner at (2,2) recoils to (2,1).
    const Vec2i from = owner->gridPosition;
    const Vec2i back = Utility::getDirectionPointToVector(from, Utility::getInverseDirection(d));
    if (!scene->getFloor(back)) co_return;
    co_await builtin::counted(scene->ExchangeNotFloorsButNoTouch(from, back),
                              "Cannon.invokeAbility.ExchangeNotFloorsButNoTouch");
}

}  // namespace cg
