/*
 * Cancels one strike for its owner and shows by a fading sprite whether that is still possible.
 * The attack handler edits the damage in the shared event before the blow lands, sets isUsed and
 * fades the hat out; the stage deck handler clears isUsed and fades it in. Both fades go through
 * fadeHatTo, whose generation number leaves just the latest one running.
 */
#include "catalogue/builtins/combat/damage_defencer.h"

#include <algorithm>

#include "battle/events/attack_event.h"
#include "battle/events/back_to_stage_deck_event_data.h"
#include "battle/not_floor.h"
#include "platform/engine.h"

namespace cg {

namespace {
constexpr float kHatFadeTime = 0.25f;
}  // namespace

CG_DEFINE_CLASS(DamageDefencer)

void DamageDefencer::describe(ClassBuilder<DamageDefencer>& c) {
    c.field("hatAppearance", &DamageDefencer::hatAppearance).field("isUsed", &DamageDefencer::isUsed);
    c.operation("openHatAppearance", &DamageDefencer::openHatAppearance)
        .operation("closeHatAppearance", &DamageDefencer::closeHatAppearance);
}

void DamageDefencer::start() {
    Ability::start();
    listen(EventEnums::BeforeAttackEvent, 0, invokeListener());
    listen(EventEnums::OnBackToStageDeck, 0, EventListener::bind<&DamageDefencer::getHat>(*this));
    // A restored ability sets the alpha straight from isUsed, without a fade.
    if (isReload)
        if (SpriteRenderer* hat = hatAppearance.get()) hat->color.a = isUsed ? 0.0f : 1.0f;
}

Task DamageDefencer::invokeAbility(EventData& data) {
    auto* attack = dynamic_cast<AttackEvent*>(&data);
    auto* owner = dynamic_cast<NotFloor*>(BelongTo());
    if (!attack || !owner || isUsed || IsThisDestroyed()) return Task{};
    // A piece that is gone yields null here and cannot match, because owner was tested above.
    const bool attacked = std::any_of(attack->BeAttackers.begin(), attack->BeAttackers.end(),
                                      [owner](const Weak<NotFloor>& p) { return p.get() == owner; });
    // A strike with no damage to cancel on the owner's side falls through to the last branch and
    // leaves the shield unspent.
    if (attack->Attacker.get() == owner && attack->ReverseDamage != 0)
        attack->ReverseDamage = 0;
    else if (attacked && attack->Damage != 0)
        attack->Damage = 0;
    else
        return Task{};
    isUsed = true;
    closeHatAppearance();
    return Task{};
}

Task DamageDefencer::getHat(EventData& data) {
    auto* back = dynamic_cast<BackToStageDeckEventData*>(&data);
    if (!back || IsThisDestroyed() || !back->Who || back->Who.get() != BelongTo()) return Task{};
    isUsed = false;
    openHatAppearance();
    return Task{};
}

void DamageDefencer::openHatAppearance() {
    fadeHatTo(1);
}

void DamageDefencer::closeHatAppearance() {
    fadeHatTo(0);
}

void DamageDefencer::fadeHatTo(float alpha) {
    if (!hatAppearance) return;
    // The counter goes up before the task starts: if fade 1 is running, fade 2 makes the counter 2
    // and fade 1 stops at its next frame.
    startTask(fadeHat(alpha, ++fadeGeneration_), "fadeHat");
}

Task DamageDefencer::fadeHat(float to, int generation) {
    Weak<SpriteRenderer> hat = hatAppearance;
    // Starting from the present alpha lets a fade that interrupts another go on without a jump.
    const float from = hat->color.a;
    for (float t = 0; t < kHatFadeTime; t += Engine::get().deltaTime()) {
        // Fading from 1 to 0, t = 0.125 is half of 0.25 and gives alpha 0.5.
        hat->color.a = from + (to - from) * std::clamp(t / kHatFadeTime, 0.0f, 1.0f);
        co_await nextFrame();
        // The hat may have gone during the wait, so this test must come before the next write to
        // it.
        if (!hat || generation != fadeGeneration_) co_return;
    }
    // The loop ends before writing the full value, so the exact target is set here.
    hat->color.a = to;
}

}  // namespace cg
