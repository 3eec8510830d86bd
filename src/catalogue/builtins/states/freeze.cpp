/*
 * Sets a flag on the owner, spends one use per turn end and clears the flag on destruction.
 */
#include "catalogue/builtins/states/freeze.h"

#include "battle/events/turn_events.h"
#include "battle/not_floor.h"

namespace cg {

CG_DEFINE_CLASS(Freeze)

void Freeze::start() {
    Ability::start();
    listen(EventEnums::TurnEndEvent, invokeListener());
    if (auto* owner = dynamic_cast<NotFloor*>(BelongTo())) {
        owner->isFreeze = true;
        frozen_ = owner;
    }
}

void Freeze::beforeDestroyThis() {
    Ability::beforeDestroyThis();
    if (NotFloor* owner = frozen_.get()) owner->isFreeze = false;
    frozen_.reset();
}

Task Freeze::invokeAbility(EventData& data) {
    if (!dynamic_cast<TurnEndEvent*>(&data) || IsThisDestroyed()) return Task{};
    // No destroy call is needed here: with 3 uses, the third turn end reaches 0 and setUseTimes
    // ends the ability.
    setUseTimes(UseTimes() - 1);
    return Task{};
}

}  // namespace cg
