#pragma once
// Battle-wide counters.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class GlobalValue {
    PutEnergy = 0,
    MoveEnergy = 1,
    DragPutSupporterCount = 2,
    CopperCoin = 3,
    PlayerHealth = 4,
    CopperReward = 5
};

template <>
struct EnumInfo<GlobalValue> {
    static constexpr std::string_view typeName = "GlobalValue";
    static constexpr EnumEntry<GlobalValue> entries[] = {
        {GlobalValue::PutEnergy, "PutEnergy"},
        {GlobalValue::MoveEnergy, "MoveEnergy"},
        {GlobalValue::DragPutSupporterCount, "DragPutSupporterCount"},
        {GlobalValue::CopperCoin, "CopperCoin"},
        {GlobalValue::PlayerHealth, "PlayerHealth"},
        {GlobalValue::CopperReward, "CopperReward"}};
};

}  // namespace cg
