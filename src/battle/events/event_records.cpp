#include "battle/events/event_records.h"

namespace cg {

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
    if (piece) BeAttackers.push_back(std::move(piece));
}

void AttackEvent::describe(ClassBuilder<AttackEvent>& c) {
    lateReference(c, "Attacker", &AttackEvent::Attacker);
    lateReference(c, "BeAttacker_Direct", &AttackEvent::BeAttacker_Direct);
    c.field("AttackRange", &AttackEvent::AttackRange)
        .field("Ori_BeAttacker_Direct_Power", &AttackEvent::Ori_BeAttacker_Direct_Power)
        .field("Damage", &AttackEvent::Damage)
        .field("ReverseDamage", &AttackEvent::ReverseDamage);
}

NotFloor* TouchEvent::getAnotherToucher(const NotFloor* piece) const {
    if (!piece) return nullptr;
    if (Toucher1.get() == piece) return Toucher2.get();
    if (Toucher2.get() == piece) return Toucher1.get();
    return nullptr;
}

}  // namespace cg
