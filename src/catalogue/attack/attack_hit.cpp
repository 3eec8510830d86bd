// Attack: the step forward, the hit with its counted tasks, the strike-back, and the step back.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/battle_field_controller.h"
#include "battle/battle_tasks.h"
#include "battle/events/attack_event.h"
#include "battle/not_floor.h"
#include "catalogue/attack/attack.h"
#include "events/coroutine_notifier.h"
#include "events/game_controller.h"
#include "platform/engine.h"
#include "platform/error.h"

namespace cg {

namespace {

// The template name whose ability makes a piece strike back.
constexpr std::string_view kAttackBack = "AttackBack";

// Runs `task` as a counted task of the application controller and waits for it; without an
// application controller it runs nested.
Task counted(Task task, std::string name) {
    if (GameController* gc = GameController::GC())
        co_await gc->startCoroutineAndCount(std::move(task), std::move(name));
    else
        co_await std::move(task);
}

// The notify of the attack record on the battle's notifier; no task outside a battle.
Task notifyAttack(EventEnums key, const std::shared_ptr<AttackEvent>& record) {
    BattleFieldController* bc = BattleFieldController::BC();
    if (!bc) return Task{};
    return bc->GlobalGameEventsNotifier().notify(key, record);
}

}  // namespace

Task Attack::AttackCoroutine(NotFloor& attacker, NotFloor& attackeder, float time) {
    return attackMove(this, &attacker, &attackeder, time);
}

Task Attack::attack(NotFloor& attacker, NotFloor& attackeder) {
    return hit(this, &attacker, &attackeder);
}

Task Attack::attackMove(Weak<Attack> self, Weak<NotFloor> attacker, Weak<NotFloor> attackeder, float time) {
    if (!attacker || !attackeder) co_return;
    const Vec2 start = attacker->Position();
    const Vec2 target = attackeder->Position();
    const float d = (target - start).length();
    if (d == 0) {
        co_await BattleTasks::startOnController(hit(self, attacker, attackeder), *attacker, "Attack.attack");
        co_return;
    }
    // Half a cell short of the attacked piece, on the line from the start.
    const Vec2 forward = target - (target - start) * (0.5f / d);
    for (float t = 0; t < time; t += Engine::get().deltaTime()) {
        attacker->setPosition(start + (forward - start) * std::clamp(2 * t / time, 0.0f, 1.0f));
        co_await nextFrame();
        if (!attacker) co_return;
    }
    // The hit always lands from the forward point, however coarse the frames were.
    attacker->setPosition(forward);
    co_await BattleTasks::startOnController(hit(self, attacker, attackeder), *attacker, "Attack.attack");
    // Killed by the strike-back (or gone): it stays where it fell.
    if (!attacker || attacker->Power() <= 0) co_return;
    for (float t = 0; t < time; t += Engine::get().deltaTime()) {
        attacker->setPosition(forward + (start - forward) * std::clamp(2 * t / time, 0.0f, 1.0f));
        co_await nextFrame();
        if (!attacker) co_return;
    }
    attacker->setPosition(start);
}

Task Attack::hit(Weak<Attack> self, Weak<NotFloor> attacker, Weak<NotFloor> attackeder) {
    if (attacker.get() == attackeder.get()) throw GameError("不可以攻击自己");
    if (!attacker || !attackeder) co_return;

    std::vector<std::pair<Weak<SpriteRenderer>, std::string>> layers;
    for (SpriteRenderer* renderer : attacker->AppearanceSps())
        layers.emplace_back(renderer, renderer->sortingLayerName);

    if (Attack* ability = self.get())
        if (SoundPlayer* sound = ability->attackAudioSource.get(); sound && sound->clip) sound->play();

    auto record = std::make_shared<AttackEvent>();
    record->Attacker = attacker;
    record->BeAttacker_Direct = attackeder;
    record->addBeAttacker(attackeder);
    record->Ori_BeAttacker_Direct_Power = attackeder->Power();
    record->Damage = attacker->Power();
    const bool strikesBack = attackeder->isAbilitiesContains(kAttackBack);
    record->ReverseDamage = strikesBack && !attackeder->isSleep ? attackeder->Power() : 0;

    co_await counted(notifyAttack(EventEnums::BeforeAttackEvent, record), "BeforeAttack.Notify");

    // Every listed piece takes the same damage, read anew for each (listeners may have added
    // defenders to the list).
    for (std::size_t i = 0; i < record->BeAttackers.size(); ++i) {
        Weak<NotFloor> piece = record->BeAttackers[i];
        if (!piece) continue;
        if (Attack* ability = self.get())
            co_await ability->startTask(piece->beDamagedAnim(), "beDamagedAnim");
        if (!piece) continue;
        co_await counted(piece->addPower(Weak<Entity>(attacker.get()), -record->Damage, true),
                         "Attack.attack.addBeAttackerPower");
    }

    if (strikesBack && record->ReverseDamage > 0 && attacker) {
        if (Attack* ability = self.get())
            co_await ability->startTask(attacker->beDamagedAnim(), "beDamagedAnim");
        if (attacker)
            co_await counted(attacker->addPower(Weak<Entity>(attackeder.get()), -record->ReverseDamage, true),
                             "Attack.attack.addAttackerPower ");
    }

    co_await counted(notifyAttack(EventEnums::OnAttack, record), "Attack.attack.notifyOnAttack");

    if (!attacker || attacker->IsThisDestroyed()) co_return;
    for (auto& [renderer, layer] : layers)
        if (SpriteRenderer* r = renderer.get()) r->sortingLayerName = layer;
}

}  // namespace cg
