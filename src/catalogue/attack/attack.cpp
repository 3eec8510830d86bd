// Attack: the named values, the registration with the floor's arrows, and the reaction to the
// three events. Goal choice is in attack_goal.cpp, the move and the hit in attack_hit.cpp.
#include "catalogue/attack/attack.h"

#include "battle/events/attack_event.h"
#include "battle/events/grid_move_event.h"
#include "battle/events/logic_grid_events.h"
#include "battle/events/touch_event.h"
#include "battle/events/turn_events.h"
#include "battle/floor.h"
#include "battle/not_floor.h"
#include "battle/scene_controller.h"
#include "events/game_controller.h"

namespace cg {

namespace {
constexpr float kArrowLit = 1.0f;
constexpr float kArrowDim = 0.3f;
}  // namespace

CG_DEFINE_CLASS(Attack)

void Attack::describe(ClassBuilder<Attack>& c) {
    c.privateField("attackRange", &Attack::attackRange)
        .privateField("attackDistance", &Attack::attackDistance)
        .privateField("attackDirections", &Attack::attackDirections)
        .privateField("attackGoalTags", &Attack::attackGoalTags)
        .privateField("attackArrows", &Attack::attackArrows)
        .privateField("attackAudioSource", &Attack::attackAudioSource)
        .privateField("isAcrossFriend", &Attack::isAcrossFriend);
    c.property("Attacker", &Attack::Attacker).property("CanAttack", &Attack::CanAttack);
    c.operation("setAttackArrowsAlpha", &Attack::setAttackArrowsAlpha);
}

namespace {
// The record without the keys of Attack's own fields.
Archive withoutOwnFields(Archive archive) {
    // The keys come from the class description, so a field registered in describe is dropped on
    // saving and on loading without a change here. The archive is a by-value copy; the caller's
    // record keeps its keys.
    for (const FieldInfo& field : Attack::staticClass().ownFields()) archive.Remove(field.name());
    return archive;
}
}  // namespace

Archive Attack::getArchive() {
    return withoutOwnFields(Ability::getArchive());
}

void Attack::initializeByArchive(const Archive& archive) {
    Ability::initializeByArchive(withoutOwnFields(archive));
}

GridObject* Attack::BelongTo() const {
    return dynamic_cast<GridObject*>(Ability::BelongTo());
}

// For a floor the piece is looked up at each call, so the attacker changes as pieces come and go,
// and is null while the floor is empty. Callers must check for null.
NotFloor* Attack::Attacker() const {
    GridObject* owner = BelongTo();
    if (auto* piece = dynamic_cast<NotFloor*>(owner)) return piece;
    if (auto* floor = dynamic_cast<Floor*>(owner)) return floor->CurrentNotFloor();
    return nullptr;
}

void Attack::start() {
    Ability::start();
    // One reaction serves all three events; invokeAbility tells them apart by the record's type.
    listen(EventEnums::TurnEndEvent, invokeListener());
    listen(EventEnums::TouchEvent, invokeListener());
    listen(EventEnums::OnGridMove, invokeListener());
    auto* floor = dynamic_cast<Floor*>(BelongTo());
    if (!floor) return;
    NotFloor* standing = floor->CurrentNotFloor();
    // The calculaters registered below report only later arrivals and departures, so a piece
    // already standing here has to be read once now.
    setAttackArrowsAlpha(standing && standing->IsPlayerFollower() ? kArrowLit : kArrowDim);
    listenCalculater(EventEnums::OnLogicEnter, Calculater::bind<&Attack::onLogicEnter>(*this));
    listenCalculater(EventEnums::OnLogicLeave, Calculater::bind<&Attack::onLogicLeave>(*this));
}

void Attack::onLogicEnter(LogicEnterGridEvent& record) {
    NotFloor* who = record.Who.get();
    // The record can concern another grid object, so the place is compared with this ability's
    // owner before the arrows change.
    if (who && who->IsPlayerFollower() && record.EnterWhere.get() == BelongTo())
        setAttackArrowsAlpha(kArrowLit);
}

void Attack::onLogicLeave(LogicLeaveGridEvent& record) {
    NotFloor* who = record.Who.get();
    if (who && who->IsPlayerFollower() && record.LeaveWhere.get() == BelongTo())
        setAttackArrowsAlpha(kArrowDim);
}

void Attack::setAttackArrowsAlpha(float a) {
    for (const Weak<GameObject>& arrow : attackArrows) {
        GameObject* object = arrow.get();
        if (!object) continue;
        for (SpriteRenderer* sprite : object->getBehaviours<SpriteRenderer>()) sprite->color.a = a;
        for (UiImage* image : object->getBehaviours<UiImage>()) image->color.a = a;
    }
}

GameObject* Attack::getAttackArrowByDirection(Directions direction) const {
    const auto index = static_cast<std::size_t>(direction);
    // A negative value would wrap to a huge index, so this one comparison covers both ends of the
    // range. A destroyed arrow also gives null.
    return index < attackArrows.size() ? attackArrows[index].get() : nullptr;
}

Task Attack::invokeAbility(EventData& data) {
    NotFloor* attacker = Attacker();
    // These conditions hold for all three events: an empty floor, a sleeping piece or a destroyed
    // ability gives no attack.
    if (!attacker || attacker->isSleep || IsThisDestroyed()) return Task{};
    if (dynamic_cast<TurnEndEvent*>(&data)) {
        if (!attacker->IsInBattleField()) return Task{};
        return setAttackAttention(attacker, chooseAttackGoal(*attacker));
    }
    if (auto* touch = dynamic_cast<TouchEvent*>(&data)) {
        // The touch path ignores the shape, the directions and the distance, and does not ask
        // whether the attacker stands on the battlefield (a card being put touches from the hand).
        NotFloor* touched = touch->Toucher2.get();
        // Only the piece recorded as Toucher1 strikes, so the touched piece's own Attack does not
        // answer the same touch. isAttackGoal also rejects a null or destroyed touched piece.
        if (touch->Toucher1.get() != attacker || !isAttackGoal(attacker->camp, touched)) return Task{};
        return setAttackAttention(attacker, touched);
    }
    if (auto* move = dynamic_cast<GridMoveEvent*>(&data)) {
        // Moves of other pieces are ignored, even when they bring a goal into range; those goals
        // are found at the turn end.
        if (move->WhoMove.get() != attacker || !attacker->IsInBattleField()) return Task{};
        return setAttackAttention(attacker, chooseAttackGoal(*attacker));
    }
    return Task{};
}

Task Attack::setAttackAttention(NotFloor* attacker, NotFloor* goal) {
    // A null goal is the ordinary result of a search that found nothing, so callers pass it on
    // unchecked.
    if (!attacker || !goal) return Task{};
    SetAttackGoalEvent record;
    record.Who = attacker;
    record.CurrentGoal = goal;
    // The attack goes on against the goal chosen here, whatever the calculaters do with the record.
    Weak<NotFloor> chosen = goal;
    Weak<NotFloor> who = attacker;
    if (SceneController* sc = SceneController::SC())
        sc->notifyCalculater(EventEnums::SetAttackGoalEventEvent, record);
    // The calculaters have run by now and may have destroyed either piece. The weak references
    // show this, where the raw parameters would dangle.
    if (!who || !chosen) return Task{};
    // The time covers each leg, not the whole attack. With 0.4 the piece reaches the forward point
    // after about 0.2, hits at about 0.4, and after the hit takes about 0.2 to return and waits
    // out another 0.2.
    return AttackCoroutine(*who, *chosen, GameController::AttackTime());
}

}  // namespace cg
