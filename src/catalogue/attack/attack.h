#pragma once
// Attack: the ability that makes a piece strike. At every turn end, after its piece has moved, and
// when its piece is put or moved onto an opposing piece, it looks for a goal, steps half a cell
// towards it, hits it and steps back. The damage is the attacker's power; a goal that holds an
// ability of the template "AttackBack" strikes back with its own power. On a floor, the piece
// standing on the floor is the attacker, and the floor's arrows show brightly while a player
// piece stands there.
//
// Registration (first frame): Ability.invoke under TurnEndEvent, TouchEvent and OnGridMove; for a
// floor owner also the OnLogicEnter and OnLogicLeave calculaters that light the arrows. All at
// ResultEventListenerOrder; the Ability base removes them again on destroy.
//
// The attack move runs on whoever starts it (the notifier runs it on the application controller);
// the hit runs on the application controller, so it survives the attacker's death. Both hold only
// weak references.
//
// Named fields, in declaration order, all private and never saved (they come from the template):
// attackRange, attackDistance, attackDirections, attackGoalTags, attackArrows, attackAudioSource,
// isAcrossFriend.
#include <vector>

#include "abilities/ability/ability.h"
#include "battle/enums/attack_ranges.h"
#include "core/enums/camps.h"
#include "core/enums/directions.h"
#include "platform/sound_player.h"

namespace cg {

class LogicEnterGridEvent;
class LogicLeaveGridEvent;
class NotFloor;

class Attack : public Ability {
    CG_CLASS(Attack, Ability)
  public:
    // Only Single chooses goals by itself; the other shapes attack through touches only.
    AttackRanges attackRange = AttackRanges::Single;
    // How many cells along a direction are searched for a goal.
    int attackDistance = 1;
    // The directions searched, in this order (the order breaks ties between directions).
    std::vector<Directions> attackDirections;
    // A goal carries at least one of these; none means the ability cannot attack.
    std::vector<NotFloorTags> attackGoalTags;
    // The arrows drawn on the owner; entry i belongs to the direction of value i.
    std::vector<Weak<GameObject>> attackArrows;
    // Plays its clip when an attack begins, if it has one.
    Weak<SoundPlayer> attackAudioSource;
    // The search jumps over pieces of the attacker's own camp.
    bool isAcrossFriend = true;

    // The owner as a grid object (a piece or a floor), or nothing.
    GridObject* BelongTo() const;
    // The owner piece; for a floor owner the piece now standing on it; else nothing.
    NotFloor* Attacker() const;
    // attackGoalTags is not empty.
    bool CanAttack() const { return !attackGoalTags.empty(); }

    Task invokeAbility(EventData& data) override;

    // The first live goal along attackDirections (Single only; nothing for the other shapes).
    // Pieces in `gone` count as already dead: their cells are searched as empty (the turn-end
    // preview, which foretells the strikes in order).
    NotFloor* chooseAttackGoal(const NotFloor& attacker, const std::vector<const NotFloor*>* gone = nullptr) const;
    // Up to `attackDistance` cells from `attackerPosition` in `direction`: the first attack goal
    // for `attackerCamp`; friends are jumped over (not counted) when isAcrossFriend is set.
    NotFloor* searchGoalAlongDirection(Vec2i attackerPosition, Camps attackerCamp, Directions direction,
                                       int attackDistance,
                                       const std::vector<const NotFloor*>* gone = nullptr) const;
    // The goal exists, is not marked destroyed, carries one of attackGoalTags and is of the
    // opposing camp (Player against Enemy, Enemy against Player).
    bool isAttackGoal(const NotFloor& attacker, const NotFloor* goal) const;
    bool isAttackGoal(Camps attackerCamp, const NotFloor* goal) const;

    // Runs the SetAttackGoalEventEvent calculaters at once, then gives the attack move against
    // `goal` (over GameController.attackTime); no task when there is no goal.
    Task setAttackAttention(NotFloor* attacker, NotFloor* goal);
    // The step forward to half a cell short of the goal, the hit, and the step back (unless the
    // strike-back killed the attacker, which then stays at the forward point).
    Task AttackCoroutine(NotFloor& attacker, NotFloor& attackeder, float time);
    // The hit: BeforeAttackEvent, the damage to every listed piece, the strike-back, OnAttack.
    // Attacking oneself is the error "不可以攻击自己".
    Task attack(NotFloor& attacker, NotFloor& attackeder);

    // The opacity of every arrow's images (its colour kept).
    void setAttackArrowsAlpha(float a);
    GameObject* getAttackArrowByDirection(Directions direction) const;

    // Exactly what every ability saves: the fields above are authored and come from the template.
    Archive getArchive() override;
    // Restores what every ability restores; keys of the fields above are not taken from a record.
    void initializeByArchive(const Archive& archive) override;

    static void describe(ClassBuilder<Attack>& c);

  protected:
    void start() override;

  private:
    static Task attackMove(Weak<Attack> self, Weak<NotFloor> attacker, Weak<NotFloor> attackeder, float time);
    static Task hit(Weak<Attack> self, Weak<NotFloor> attacker, Weak<NotFloor> attackeder);
    void onLogicEnter(LogicEnterGridEvent& record);
    void onLogicLeave(LogicLeaveGridEvent& record);
};

}  // namespace cg
