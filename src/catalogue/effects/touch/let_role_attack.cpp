/*
 * Makes goal pieces strike once each: firstAttack picks the ability, findTarget picks the victim,
 * and effct starts the ability's coroutine on the attacker. Goals act in sequence, so a later goal
 * searches for its target on the board that earlier strikes left behind.
 */
#include "catalogue/effects/touch/let_role_attack.h"

#include "battle/scene_controller.h"
#include "catalogue/attack/attack.h"
#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(LetRoleAttack)

Attack* LetRoleAttack::firstAttack(NotFloor& piece) {
    // The order of Abilities() decides which attack counts; a destroyed one is stepped over and
    // the search goes on.
    for (EntityAttachment* ability : piece.Abilities())
        if (auto* attack = dynamic_cast<Attack*>(ability); attack && !attack->IsThisDestroyed())
            return attack;
    return nullptr;
}

NotFloor* LetRoleAttack::findTarget(const Attack& attack, const NotFloor& attacker) {
    SceneController* sc = SceneController::SC();
    // Without a scene controller the search distance is 0, though the directions are still tried.
    const int distance = sc ? sc->yRow : 0;
    for (Directions direction : attack.attackDirections)
        if (NotFloor* target =
                attack.searchGoalAlongDirection(attacker.gridPosition, attacker.camp, direction, distance))
            return target;
    return nullptr;
}

Task LetRoleAttack::effct(Weak<Entity> /*belongTo*/, Goals goals, Weak<EventData> /*eventData*/) {
    for (const Weak<GridObject>& goal : goals) {
        Weak<NotFloor> attacker = effect_support::livePiece(goal);
        if (!attacker) continue;
        Weak<Attack> attack = firstAttack(*attacker);
        if (!attack) continue;
        // A raw pointer is enough, as nothing is awaited between finding the target and passing it
        // on.
        NotFloor* target = findTarget(*attack, *attacker);
        if (!target) continue;
        Task strike = attack->setAttackAttention(attacker.get(), target);
        co_await attacker->startTask(std::move(strike), "setAttackAttention");
    }
}

}  // namespace cg
