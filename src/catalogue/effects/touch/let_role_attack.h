#pragma once
// LetRoleAttack: each goal piece attacks with its first Attack ability: along its attackDirections
// in order, the first direction with a goal within the grid's row count gives the target, and the
// ability's setAttackAttention against it runs on the attacker and is waited for. A goal without
// an Attack ability, or without a target, is passed over.
#include "abilities/ability/effection.h"

namespace cg {

class Attack;
class NotFloor;

class LetRoleAttack : public Effection {
    CG_CLASS(LetRoleAttack, Effection)
  public:
    Task effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> eventData) override;

    // The first Attack ability of the piece, or nothing.
    static Attack* firstAttack(NotFloor& piece);
    // The target of that ability for the piece: the first one found along its directions.
    static NotFloor* findTarget(const Attack& attack, const NotFloor& attacker);
};

}  // namespace cg
