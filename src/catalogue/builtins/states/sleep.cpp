/*
 * Keeps its owner asleep by a flag and a turn counter. The turn end handler and the hit handler
 * both change the counter through setSleepTurns, which is the one place that decides when the
 * sleep is over. Destruction by another route clears the flag as well, through beforeDestroyThis.
 */
#include "catalogue/builtins/states/sleep.h"

#include <algorithm>

#include "battle/events/attack_event.h"
#include "battle/events/turn_events.h"
#include "battle/not_floor.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(Sleep)

void Sleep::describe(ClassBuilder<Sleep>& c) {
    c.field("sleepTurns", &Sleep::sleepTurns);
    // Unlike the plain field, the property writes through the setter, so setting it to 0 ends the
    // sleep.
    c.property("SleepTurns", &Sleep::SleepTurns, &Sleep::setSleepTurns);
}

void Sleep::start() {
    Ability::start();
    listen(EventEnums::TurnEndEvent, 1, EventListener::bind<&Sleep::minusSleepTurns>(*this));
    listen(EventEnums::OnAttack, 0, EventListener::bind<&Sleep::endSleep>(*this));
    if (auto* owner = dynamic_cast<NotFloor*>(BelongTo())) {
        owner->isSleep = true;
        sleeper_ = owner;
    }
}

void Sleep::beforeDestroyThis() {
    Ability::beforeDestroyThis();
    if (NotFloor* owner = sleeper_.get()) owner->isSleep = false;
    sleeper_.reset();
}

void Sleep::setSleepTurns(int value) {
    sleepTurns = value;
    Entity* owner = BelongTo();
    log::warn("{}  {}", owner ? owner->gameObject().name() : std::string(), value);
    // Starting from 2, the first turn end stores 1 and returns here; the second stores 0 and goes
    // on to wake the owner.
    if (value != 0) return;
    // The owner wakes at once, without waiting for the destruction requested next.
    if (NotFloor* sleeper = sleeper_.get()) sleeper->isSleep = false;
    destroyGameObject();
}

Task Sleep::minusSleepTurns(EventData& data) {
    if (dynamic_cast<TurnEndEvent*>(&data) && !IsThisDestroyed()) setSleepTurns(sleepTurns - 1);
    return Task{};
}

Task Sleep::endSleep(EventData& data) {
    auto* attack = dynamic_cast<AttackEvent*>(&data);
    if (!attack || IsThisDestroyed()) return Task{};
    Entity* owner = BelongTo();
    // The owner is tested first, so a null owner cannot match an attacked piece that is gone.
    const bool hit = owner && std::any_of(attack->BeAttackers.begin(), attack->BeAttackers.end(),
                                          [owner](const Weak<NotFloor>& p) { return p.get() == owner; });
    if (hit) setSleepTurns(0);
    return Task{};
}

Task Sleep::invokeAbility(EventData&) {
    return Task{};
}

}  // namespace cg
