/*
 * Gives the battle's event records their class definitions and registers their fields by name, so
 * that they can be read without knowing the C++ type. Most describe methods pass piece and floor
 * references to referenceProperty and plain values to the builder's field. Two cost records also
 * answer subjectId, which turns a question about a piece into an instance id through the helpers
 * liveId and occupantId. The references are weak, so the answers depend on what is still alive
 * when they are asked for.
 */
#include "battle/events/event_records.h"

#include "battle/display/fly_ui.h"
#include "battle/floor.h"
#include "battle/grid_object.h"
#include "battle/hand/card_grid.h"
#include "battle/not_floor.h"

namespace cg {

// One definition per record class. DataChangeEvent registers its fields in its own header, so only
// its definition stands here. NatureDownEvent and WaveEvent have no row in the table of
// eventKeyRecord.
CG_DEFINE_CLASS(TurnBeginEvent)
CG_DEFINE_CLASS(TurnEndEvent)
CG_DEFINE_CLASS(OnGameStartEvent)
CG_DEFINE_CLASS(OnBureauStartEvent)
CG_DEFINE_CLASS(DataChangeEvent)
CG_DEFINE_CLASS(AttackEvent)
CG_DEFINE_CLASS(SetAttackGoalEvent)
CG_DEFINE_CLASS(ClickEvent)
CG_DEFINE_CLASS(TouchEvent)
CG_DEFINE_CLASS(GridMoveEvent)
CG_DEFINE_CLASS(CollectNotFloorEvent)
CG_DEFINE_CLASS(DeadEvent)
CG_DEFINE_CLASS(ExchangeEvent)
CG_DEFINE_CLASS(PlayerHealthChangeEvent)
CG_DEFINE_CLASS(PutCardEvent)
CG_DEFINE_CLASS(EnterBattleFieldEvent)
CG_DEFINE_CLASS(LevelUpEvent)
CG_DEFINE_CLASS(ExtraValueChangeEvent)
CG_DEFINE_CLASS(FlyUIEvent)
CG_DEFINE_CLASS(NatureDownPassEvent)
CG_DEFINE_CLASS(NatureDownEvent)
CG_DEFINE_CLASS(NotFloorFly)
CG_DEFINE_CLASS(BackToStageDeckEventData)
CG_DEFINE_CLASS(GlobalValueChange)
CG_DEFINE_CLASS(CalculateMoveEnergyCostData)
CG_DEFINE_CLASS(CalculatePutEnergyCostData)
CG_DEFINE_CLASS(FillCardSlotEvent)
CG_DEFINE_CLASS(LogicEnterGridEvent)
CG_DEFINE_CLASS(LogicLeaveGridEvent)
CG_DEFINE_CLASS(WaveEvent)

void AttackEvent::addBeAttacker(Weak<NotFloor> piece) {
    // The test is made only now: a piece that goes away later leaves a dead reference in the list,
    // so readers must check each entry. Duplicates are kept; adding one piece twice gives two
    // entries.
    if (piece) BeAttackers.push_back(std::move(piece));
}

// BeAttackers is not registered, so a reader by field name sees only the direct goal, not the
// list.
void AttackEvent::describe(ClassBuilder<AttackEvent>& c) {
    referenceProperty(c, "Attacker", &AttackEvent::Attacker);
    referenceProperty(c, "BeAttacker_Direct", &AttackEvent::BeAttacker_Direct);
    c.field("AttackRange", &AttackEvent::AttackRange)
        .field("Ori_BeAttacker_Direct_Power", &AttackEvent::Ori_BeAttacker_Direct_Power)
        .field("Damage", &AttackEvent::Damage)
        .field("ReverseDamage", &AttackEvent::ReverseDamage);
}

// Works whichever side the piece is on. A null result means that the piece is null, is not part of
// this touch, or that its partner is gone; the caller cannot tell which.
NotFloor* TouchEvent::getAnotherToucher(const NotFloor* piece) const {
    // Without this test a null piece would match a toucher that is gone. Example: Toucher1 gone
    // and Toucher2 alive would return Toucher2 as the partner of nothing.
    if (!piece) return nullptr;
    if (Toucher1.get() == piece) return Toucher2.get();
    if (Toucher2.get() == piece) return Toucher1.get();
    return nullptr;
}

void SetAttackGoalEvent::describe(ClassBuilder<SetAttackGoalEvent>& c) {
    referenceProperty(c, "Who", &SetAttackGoalEvent::Who);
    referenceProperty(c, "CurrentGoal", &SetAttackGoalEvent::CurrentGoal);
}

void BackToStageDeckEventData::describe(ClassBuilder<BackToStageDeckEventData>& c) {
    referenceProperty(c, "Who", &BackToStageDeckEventData::Who);
    c.field("LeavePosition", &BackToStageDeckEventData::LeavePosition);
}

namespace {
template <typename T>
std::uint64_t liveId(const Weak<T>& reference) {
    // The id is passed on only while the target lives; 0 stands for a reference that is empty or
    // whose target is gone.
    return reference.get() ? reference.targetId() : 0;
}
// A missing floor and an empty floor both give 0. The occupant is looked up at the time of the
// call, so the answer follows the board and not the moment the record was made.
std::uint64_t occupantId(const Weak<Floor>& floor) {
    Floor* f = floor.get();
    NotFloor* occupant = f ? f->CurrentNotFloor() : nullptr;
    return occupant ? occupant->instanceId() : 0;
}
}  // namespace

// Two kinds of no: 0 means that this record has the subject but nobody is there now, nullopt that
// it has no such subject. Example: for a move onto an empty floor, MoveDestOccupant gives 0 while
// PutCard gives nullopt.
std::optional<std::uint64_t> CalculateMoveEnergyCostData::subjectId(EventSubject subject) const {
    if (subject == EventSubject::MovingPiece) return liveId(WhoMove);
    if (subject == EventSubject::MoveDestOccupant) return occupantId(DestFloor);
    return std::nullopt;
}

// Same convention as the move record, for the put's own subjects: MovingPiece gives nullopt here.
// A new subject needs its own branch, or it falls through to nullopt.
std::optional<std::uint64_t> CalculatePutEnergyCostData::subjectId(EventSubject subject) const {
    if (subject == EventSubject::PutCard) return liveId(PutWho);
    if (subject == EventSubject::PutDestOccupant) return occupantId(Dest);
    return std::nullopt;
}

void CalculateMoveEnergyCostData::describe(ClassBuilder<CalculateMoveEnergyCostData>& c) {
    referenceProperty(c, "WhoMove", &CalculateMoveEnergyCostData::WhoMove);
    referenceProperty(c, "FromFloor", &CalculateMoveEnergyCostData::FromFloor);
    referenceProperty(c, "DestFloor", &CalculateMoveEnergyCostData::DestFloor);
    c.field("Cost", &CalculateMoveEnergyCostData::Cost);
}

// referenceProperty takes the builder as an argument, so the chain is split around PutWho and Dest
// to register the fields in the order the header declares them.
void CalculatePutEnergyCostData::describe(ClassBuilder<CalculatePutEnergyCostData>& c) {
    c.field("SuccessInfo", &CalculatePutEnergyCostData::SuccessInfo);
    referenceProperty(c, "PutWho", &CalculatePutEnergyCostData::PutWho);
    c.field("CardGridOrder", &CalculatePutEnergyCostData::CardGridOrder);
    referenceProperty(c, "Dest", &CalculatePutEnergyCostData::Dest);
    c.field("Cost", &CalculatePutEnergyCostData::Cost);
}

void ClickEvent::describe(ClassBuilder<ClickEvent>& c) {
    referenceProperty(c, "Clickeder", &ClickEvent::Clickeder);
}

void CollectNotFloorEvent::describe(ClassBuilder<CollectNotFloorEvent>& c) {
    referenceProperty(c, "Collector", &CollectNotFloorEvent::Collector);
    referenceProperty(c, "BeCollecteder", &CollectNotFloorEvent::BeCollecteder);
}

// Changer is a Weak<Entity> and is registered as a plain field, as in DataChangeEvent; WhoDead, a
// Weak<NotFloor>, goes through referenceProperty.
void DeadEvent::describe(ClassBuilder<DeadEvent>& c) {
    c.field("Changer", &DeadEvent::Changer);
    referenceProperty(c, "WhoDead", &DeadEvent::WhoDead);
}

void EnterBattleFieldEvent::describe(ClassBuilder<EnterBattleFieldEvent>& c) {
    referenceProperty(c, "Who", &EnterBattleFieldEvent::Who);
}

// Both positions are registered whether or not To exists, so a reader must check To before using
// OriToPosition.
void ExchangeEvent::describe(ClassBuilder<ExchangeEvent>& c) {
    referenceProperty(c, "From", &ExchangeEvent::From);
    referenceProperty(c, "To", &ExchangeEvent::To);
    c.field("OriFromPosition", &ExchangeEvent::OriFromPosition)
        .field("OriToPosition", &ExchangeEvent::OriToPosition);
}

void ExtraValueChangeEvent::describe(ClassBuilder<ExtraValueChangeEvent>& c) {
    referenceProperty(c, "Who", &ExtraValueChangeEvent::Who);
    c.field("Delta", &ExtraValueChangeEvent::Delta);
}

void FlyUIEvent::describe(ClassBuilder<FlyUIEvent>& c) {
    referenceProperty(c, "Who", &FlyUIEvent::Who);
    c.field("Dest", &FlyUIEvent::Dest);
}

// BeforeGridMove and OnGridMove both carry this record, and no field registered here says which; a
// listener has to go by the key.
void GridMoveEvent::describe(ClassBuilder<GridMoveEvent>& c) {
    referenceProperty(c, "WhoMove", &GridMoveEvent::WhoMove);
    c.field("From", &GridMoveEvent::From).field("To", &GridMoveEvent::To);
}

void LevelUpEvent::describe(ClassBuilder<LevelUpEvent>& c) {
    referenceProperty(c, "Who", &LevelUpEvent::Who);
    c.field("LevelDelta", &LevelUpEvent::LevelDelta);
}

// The keys for entering and leaving are on the calculater channel, so these two records travel by
// plain call and not as an awaited task.
void LogicEnterGridEvent::describe(ClassBuilder<LogicEnterGridEvent>& c) {
    referenceProperty(c, "Who", &LogicEnterGridEvent::Who);
    referenceProperty(c, "EnterWhere", &LogicEnterGridEvent::EnterWhere);
}

void LogicLeaveGridEvent::describe(ClassBuilder<LogicLeaveGridEvent>& c) {
    referenceProperty(c, "Who", &LogicLeaveGridEvent::Who);
    referenceProperty(c, "LeaveWhere", &LogicLeaveGridEvent::LeaveWhere);
}

void NatureDownPassEvent::describe(ClassBuilder<NatureDownPassEvent>& c) {
    referenceProperty(c, "Who", &NatureDownPassEvent::Who);
    referenceProperty(c, "PassWho", &NatureDownPassEvent::PassWho);
}

void NatureDownEvent::describe(ClassBuilder<NatureDownEvent>& c) {
    referenceProperty(c, "Who", &NatureDownEvent::Who);
    c.field("From", &NatureDownEvent::From).field("To", &NatureDownEvent::To);
}

// The name "from" is lower case here, unlike "From" in GridMoveEvent and NatureDownEvent; the
// strings are not checked against the members by the compiler.
void NotFloorFly::describe(ClassBuilder<NotFloorFly>& c) {
    referenceProperty(c, "Who", &NotFloorFly::Who);
    c.field("from", &NotFloorFly::from)
        .field("Direction", &NotFloorFly::Direction)
        .field("NowIntPosition", &NotFloorFly::NowIntPosition);
}

void PutCardEvent::describe(ClassBuilder<PutCardEvent>& c) {
    c.field("Position", &PutCardEvent::Position);
    referenceProperty(c, "PutWho", &PutCardEvent::PutWho);
    referenceProperty(c, "PutOnWhat", &PutCardEvent::PutOnWhat);
    c.field("CostPutEnergyOnPut", &PutCardEvent::CostPutEnergyOnPut)
        .field("MoveEnergyCost", &PutCardEvent::MoveEnergyCost)
        .field("PutCardType", &PutCardEvent::PutCardType);
}

// The touchers are registered as two fixed sides. Code that holds one piece and wants the other
// should use getAnotherToucher, which does not depend on the side.
void TouchEvent::describe(ClassBuilder<TouchEvent>& c) {
    referenceProperty(c, "Toucher1", &TouchEvent::Toucher1);
    referenceProperty(c, "Toucher2", &TouchEvent::Toucher2);
    c.field("TouchType", &TouchEvent::TouchType)
        .field("IsAllowDestNotFloorGoToOriFloor", &TouchEvent::IsAllowDestNotFloorGoToOriFloor);
}

}  // namespace cg
