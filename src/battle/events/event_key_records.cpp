/*
 * Maps an event key to its record class and channel through one fixed table, indexed by the key's
 * number. The table is built on the first call and lives until the program ends, so the returned
 * reference stays valid. The record class does not settle the channel: DataChangeEvent goes with
 * DC_Power on the notifier and with CalculatePowerChange on the calculaters, so callers must read
 * the channel from the entry.
 */
#include "battle/events/event_key_records.h"

#include <array>
#include <string>

#include "battle/events/event_records.h"
#include "platform/error.h"

namespace cg {

const EventKeyRecord& eventKeyRecord(EventEnums key) {
    using E = EventEnums;
    constexpr auto N = EventChannel::Notifier;
    constexpr auto C = EventChannel::Calculater;
    // Row n must hold the key numbered n. A new key needs its row at that position and a larger
    // array size. The OnLeaveBattleField row has a null record, so test record before following
    // it.
    static const std::array<EventKeyRecord, 35> table{{
        {E::TurnEndEvent, &TurnEndEvent::staticClass(), N},
        {E::BeforeAttackEvent, &AttackEvent::staticClass(), N},
        {E::SetAttackGoalEventEvent, &SetAttackGoalEvent::staticClass(), C},
        {E::DC_Power, &DataChangeEvent::staticClass(), N},
        {E::ClickEvent, &ClickEvent::staticClass(), N},
        {E::TouchEvent, &TouchEvent::staticClass(), N},
        {E::TurnBeginEvent, &TurnBeginEvent::staticClass(), N},
        {E::OnAttack, &AttackEvent::staticClass(), N},
        {E::BeforeGridMove, &GridMoveEvent::staticClass(), N},
        {E::OnGridMove, &GridMoveEvent::staticClass(), N},
        {E::CollectNotFloor, &CollectNotFloorEvent::staticClass(), N},
        {E::OnDead, &DeadEvent::staticClass(), N},
        {E::OnManualExchange, &ExchangeEvent::staticClass(), N},
        {E::DC_PlayerHealth, &PlayerHealthChangeEvent::staticClass(), N},
        {E::OnPutCard, &PutCardEvent::staticClass(), N},
        {E::OnEnterBattleField, &EnterBattleFieldEvent::staticClass(), N},
        {E::DC_LevelUp, &LevelUpEvent::staticClass(), N},
        {E::DC_ExtraValue, &ExtraValueChangeEvent::staticClass(), N},
        {E::OnFlyUIArrive, &FlyUIEvent::staticClass(), N},
        {E::OnNatureDownPass, &NatureDownPassEvent::staticClass(), N},
        {E::OnNotFloorFlyTouch, &NotFloorFly::staticClass(), N},
        {E::DC_RecoverPower, &DataChangeEvent::staticClass(), N},
        {E::AfterTouchEvent, &TouchEvent::staticClass(), N},
        {E::BeforePutCard, &PutCardEvent::staticClass(), N},
        {E::OnBackToStageDeck, &BackToStageDeckEventData::staticClass(), N},
        {E::PutEnergyChange, &GlobalValueChange::staticClass(), N},
        {E::CalculateMoveEnergyCost, &CalculateMoveEnergyCostData::staticClass(), C},
        {E::OnLeaveBattleField, nullptr, EventChannel::Group},
        {E::CalculatePutEnergyCost, &CalculatePutEnergyCostData::staticClass(), C},
        {E::CalculatePowerChange, &DataChangeEvent::staticClass(), C},
        {E::OnFillCardSlot, &FillCardSlotEvent::staticClass(), N},
        {E::OnLogicEnter, &LogicEnterGridEvent::staticClass(), C},
        {E::OnLogicLeave, &LogicLeaveGridEvent::staticClass(), C},
        {E::OnBureauStart, &OnBureauStartEvent::staticClass(), N},
        {E::OnGameStart, &OnGameStartEvent::staticClass(), N},
    }};
    // A negative number becomes a huge index here and fails the range test. The last valid index
    // is 34; 35 throws.
    auto index = static_cast<std::size_t>(key);
    // The second test catches a row out of step with the enum: two swapped rows make both keys
    // throw instead of returning each other's record.
    if (index >= table.size() || table[index].key != key)
        throw GameError("no event key numbered " + std::to_string(static_cast<int>(key)));
    return table[index];
}

}  // namespace cg
