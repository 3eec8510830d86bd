// The nature-down pass: pieces that pass each other while falling or flying meet through their
// trigger areas, and the moving one announces it.
#include <memory>

#include "battle/battle_tasks.h"
#include "battle/events/nature_down_events.h"
#include "battle/not_floor.h"
#include "platform/game_object.h"

namespace cg {

void NotFloor::onTriggerEnter(TriggerArea& /*own*/, TriggerArea& other) {
    NotFloor* passed = other.gameObject().getBehaviour<NotFloor>();
    if (!passed || !IsInBattleField()) return;
    Vec2 away = Position() - Vec2(gridPosition);
    if (away.x * away.x + away.y * away.y < 9.9999994e-11f) return;
    auto record = std::make_shared<NatureDownPassEvent>();
    record->Who = this;
    record->PassWho = passed;
    BattleTasks::notify(EventEnums::OnNatureDownPass, std::move(record));  // not waited for
}

}  // namespace cg
