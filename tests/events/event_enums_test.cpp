// The event keys keep their numbers: authored listeners name them by number or name.
#include "events/event_enums.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace cg {
namespace {

// Takes each name's position as its expected number and checks three ways: number to name, name to
// value, and decimal text to value. A key inserted in the middle moves all later ones: placed
// before OnAttack, it would take number 7, and the comparison would fail from there on.
TEST(EventEnums, KeepTheirNumbersAndNames) {
    // Position is the number: TurnEndEvent is 0, OnAttack 7, OnGameStart 34. A key added at the
    // end needs its name here, a larger array size and a higher number in the last check. With too
    // few names the array still compiles and leaves empty ones at its end.
    constexpr std::array<std::string_view, 35> names = {"TurnEndEvent",
                                                        "BeforeAttackEvent",
                                                        "SetAttackGoalEventEvent",
                                                        "DC_Power",
                                                        "ClickEvent",
                                                        "TouchEvent",
                                                        "TurnBeginEvent",
                                                        "OnAttack",
                                                        "BeforeGridMove",
                                                        "OnGridMove",
                                                        "CollectNotFloor",
                                                        "OnDead",
                                                        "OnManualExchange",
                                                        "DC_PlayerHealth",
                                                        "OnPutCard",
                                                        "OnEnterBattleField",
                                                        "DC_LevelUp",
                                                        "DC_ExtraValue",
                                                        "OnFlyUIArrive",
                                                        "OnNatureDownPass",
                                                        "OnNotFloorFlyTouch",
                                                        "DC_RecoverPower",
                                                        "AfterTouchEvent",
                                                        "BeforePutCard",
                                                        "OnBackToStageDeck",
                                                        "PutEnergyChange",
                                                        "CalculateMoveEnergyCost",
                                                        "OnLeaveBattleField",
                                                        "CalculatePutEnergyCost",
                                                        "CalculatePowerChange",
                                                        "OnFillCardSlot",
                                                        "OnLogicEnter",
                                                        "OnLogicLeave",
                                                        "OnBureauStart",
                                                        "OnGameStart"};
    EXPECT_EQ(enumTypeName<EventEnums>(), "EventEnums");
    // Asserted, not just expected: with a different count the loop would compare against the wrong
    // range, so the test stops here.
    ASSERT_EQ(std::size(EnumInfo<EventEnums>::entries), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto number = static_cast<int>(i);
        EXPECT_EQ(enumName(static_cast<EventEnums>(number)), names[i]);
        EXPECT_EQ(enumParse<EventEnums>(names[i]), static_cast<EventEnums>(number));
        // enumParse takes a decimal number as well as a name, and both spellings must lead to the
        // same key.
        EXPECT_EQ(enumParse<EventEnums>(std::to_string(number)), static_cast<EventEnums>(number));
    }
    // 35 is the first number past the last key: parsing must give no value, not a cast to a key
    // that does not exist.
    EXPECT_FALSE(enumParse<EventEnums>("35").has_value());
}

}  // namespace
}  // namespace cg
