#pragma once
// Records of an attack. SetAttackGoalEvent goes to the calculators once the attacker has chosen
// its goal (the attack goes on with that goal whatever they do). AttackEvent is announced before
// the damage (BeforeAttackEvent, listeners may change Damage and ReverseDamage) and after it
// (OnAttack).
#include <vector>

#include "battle/enums/attack_ranges.h"
#include "battle/events/record_refs.h"
#include "events/event_data.h"

namespace cg {

class AttackEvent : public EventData {
    CG_CLASS(AttackEvent, EventData)
  public:
    Weak<NotFloor> Attacker;
    Weak<NotFloor> BeAttacker_Direct;
    std::vector<Weak<NotFloor>> BeAttackers;
    AttackRanges AttackRange = AttackRanges::Single;
    int Ori_BeAttacker_Direct_Power = 0;
    int Damage = 0;
    int ReverseDamage = 0;

    // Appends a piece to BeAttackers; nothing (or a piece that is gone) is ignored.
    void addBeAttacker(Weak<NotFloor> piece);

    static void describe(ClassBuilder<AttackEvent>& c);
};

class SetAttackGoalEvent : public EventData {
    CG_CLASS(SetAttackGoalEvent, EventData)
  public:
    Weak<NotFloor> Who;
    Weak<NotFloor> CurrentGoal;

    static void describe(ClassBuilder<SetAttackGoalEvent>& c);
};

}  // namespace cg
