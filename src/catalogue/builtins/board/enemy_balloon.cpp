/*
 * Picks a random prop from a lower row when the turn ends and trades places with it, once.
 * invokeAbility makes every check and the draw at once, then hands two cells to swap, which waits
 * for the exchange before destroying the ability.
 */
#include "catalogue/builtins/board/enemy_balloon.h"

#include <algorithm>
#include <vector>

#include "battle/events/turn_events.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"

namespace cg {

CG_DEFINE_CLASS(EnemyBalloon)

void EnemyBalloon::start() {
    Ability::start();
    listen(EventEnums::TurnEndEvent, invokeListener());
}

Task EnemyBalloon::invokeAbility(EventData& data) {
    auto* owner = dynamic_cast<NotFloor*>(BelongTo());
    SceneController* sc = SceneController::SC();
    if (!dynamic_cast<TurnEndEvent*>(&data) || !owner || !sc || IsThisDestroyed()) return Task{};
    const Vec2i cell = owner->gridPosition;
    if (cell.y >= sc->yRow - 1 || !owner->IsInBattleField()) return Task{};
    std::vector<NotFloor*> props;
    // From y = 3 this reads row 1. From y = 1 or 0 it is clamped to row 0, which at y = 0 is the
    // owner's own row, hence the test against the owner.
    for (NotFloor* piece : sc->getNotFloorRow(std::max(0, cell.y - 2)))
        if (piece && piece != owner && !piece->IsThisDestroyed() && piece->isTagsHave(NotFloorTags::Prop))
            props.push_back(piece);
    // Returning before the draw leaves the random generator untouched and keeps the range above
    // zero.
    if (props.empty()) return Task{};
    NotFloor* chosen =
        props[static_cast<std::size_t>(sc->RandomValueGenerator().range(static_cast<int>(props.size())))];
    return swap(this, cell, chosen->gridPosition);
}

Task EnemyBalloon::swap(Weak<EnemyBalloon> self, Vec2i owner, Vec2i prop) {
    SceneController* sc = SceneController::SC();
    if (!sc) co_return;
    co_await sc->startTask(sc->ExchangeNotFloorsButNoTouch(owner, prop), "EnemyBalloon.swap");
    // Without a scene controller the coroutine has already returned, so the balloon is not spent.
    if (self && !self->IsThisDestroyed()) self->destroyGameObject();
}

}  // namespace cg
