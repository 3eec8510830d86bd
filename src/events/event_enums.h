/*
 * Gives each battle event key a fixed number and, through the EnumInfo specialization, a spelled
 * name. The two lists are separate: code compares and stores the enumerators, while text passes
 * through the name table. A new key therefore needs both an enumerator with a number of its own
 * and an entry in the table. CoroutineNotifier keeps its listener lists in a map sorted by these
 * numbers.
 */
#pragma once
// The keys under which battle events are announced. The number is a key's identity in authored
// data: never renumber. OnLeaveBattleField is a group key that stands for OnDead and
// OnBackToStageDeck; it is never raised itself.
#include "platform/enums.h"

namespace cg {

// The numbers run from 0 to 34 without a gap or a repeat, so the next free one is 35. They are
// written out so that moving a line cannot change a key's identity. They say nothing about the
// order in which listeners run, which comes from the integer order given at registration.
enum class EventEnums {
    TurnEndEvent = 0,
    BeforeAttackEvent = 1,
    SetAttackGoalEventEvent = 2,
    DC_Power = 3,
    ClickEvent = 4,
    TouchEvent = 5,
    TurnBeginEvent = 6,
    OnAttack = 7,
    BeforeGridMove = 8,
    OnGridMove = 9,
    CollectNotFloor = 10,
    OnDead = 11,
    OnManualExchange = 12,
    DC_PlayerHealth = 13,
    OnPutCard = 14,
    OnEnterBattleField = 15,
    DC_LevelUp = 16,
    DC_ExtraValue = 17,
    OnFlyUIArrive = 18,
    OnNatureDownPass = 19,
    OnNotFloorFlyTouch = 20,
    DC_RecoverPower = 21,
    AfterTouchEvent = 22,
    BeforePutCard = 23,
    OnBackToStageDeck = 24,
    PutEnergyChange = 25,
    CalculateMoveEnergyCost = 26,
    // Stands for keys 11 and 24: a listener added under it is registered under both, and removing
    // it must use this key again, or each of the two.
    OnLeaveBattleField = 27,
    CalculatePutEnergyCost = 28,
    CalculatePowerChange = 29,
    OnFillCardSlot = 30,
    OnLogicEnter = 31,
    OnLogicLeave = 32,
    OnBureauStart = 33,
    OnGameStart = 34,
};

template <>
struct EnumInfo<EventEnums> {
    static constexpr std::string_view typeName = "EventEnums";
    // Each name repeats its enumerator letter for letter, and the rows follow the numbers. The
    // compiler does not tie this table to the enum, so a key left out here still builds.
    static constexpr EnumEntry<EventEnums> entries[] = {
        {EventEnums::TurnEndEvent, "TurnEndEvent"},
        {EventEnums::BeforeAttackEvent, "BeforeAttackEvent"},
        {EventEnums::SetAttackGoalEventEvent, "SetAttackGoalEventEvent"},
        {EventEnums::DC_Power, "DC_Power"},
        {EventEnums::ClickEvent, "ClickEvent"},
        {EventEnums::TouchEvent, "TouchEvent"},
        {EventEnums::TurnBeginEvent, "TurnBeginEvent"},
        {EventEnums::OnAttack, "OnAttack"},
        {EventEnums::BeforeGridMove, "BeforeGridMove"},
        {EventEnums::OnGridMove, "OnGridMove"},
        {EventEnums::CollectNotFloor, "CollectNotFloor"},
        {EventEnums::OnDead, "OnDead"},
        {EventEnums::OnManualExchange, "OnManualExchange"},
        {EventEnums::DC_PlayerHealth, "DC_PlayerHealth"},
        {EventEnums::OnPutCard, "OnPutCard"},
        {EventEnums::OnEnterBattleField, "OnEnterBattleField"},
        {EventEnums::DC_LevelUp, "DC_LevelUp"},
        {EventEnums::DC_ExtraValue, "DC_ExtraValue"},
        {EventEnums::OnFlyUIArrive, "OnFlyUIArrive"},
        {EventEnums::OnNatureDownPass, "OnNatureDownPass"},
        {EventEnums::OnNotFloorFlyTouch, "OnNotFloorFlyTouch"},
        {EventEnums::DC_RecoverPower, "DC_RecoverPower"},
        {EventEnums::AfterTouchEvent, "AfterTouchEvent"},
        {EventEnums::BeforePutCard, "BeforePutCard"},
        {EventEnums::OnBackToStageDeck, "OnBackToStageDeck"},
        {EventEnums::PutEnergyChange, "PutEnergyChange"},
        {EventEnums::CalculateMoveEnergyCost, "CalculateMoveEnergyCost"},
        {EventEnums::OnLeaveBattleField, "OnLeaveBattleField"},
        {EventEnums::CalculatePutEnergyCost, "CalculatePutEnergyCost"},
        {EventEnums::CalculatePowerChange, "CalculatePowerChange"},
        {EventEnums::OnFillCardSlot, "OnFillCardSlot"},
        {EventEnums::OnLogicEnter, "OnLogicEnter"},
        {EventEnums::OnLogicLeave, "OnLogicLeave"},
        {EventEnums::OnBureauStart, "OnBureauStart"},
        {EventEnums::OnGameStart, "OnGameStart"},
    };
};

}  // namespace cg
