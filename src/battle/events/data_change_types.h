#pragma once
// Which number of an object a DataChangeEvent is about. The game raises Power and RecoverPower
// changes; conditions may name any of them.
// The numbers are used in authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class DataChangeTypes {
    Power = 0,
    GridPosition = 1,
    RecoverPower = 2,
    MoveEnergy = 3,
    ExtraValue = 4,
    UseTimes = 5
};

template <>
struct EnumInfo<DataChangeTypes> {
    static constexpr std::string_view typeName = "DataChangeTypes";
    static constexpr EnumEntry<DataChangeTypes> entries[] = {{DataChangeTypes::Power, "Power"},
                                                             {DataChangeTypes::GridPosition, "GridPosition"},
                                                             {DataChangeTypes::RecoverPower, "RecoverPower"},
                                                             {DataChangeTypes::MoveEnergy, "MoveEnergy"},
                                                             {DataChangeTypes::ExtraValue, "ExtraValue"},
                                                             {DataChangeTypes::UseTimes, "UseTimes"}};
};

}  // namespace cg
