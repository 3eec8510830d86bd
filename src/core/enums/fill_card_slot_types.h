#pragma once
// How empty card slots of the hand are refilled.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class FillCardSlotTypes { Direct = 0, RightToLeft = 1 };

template <>
struct EnumInfo<FillCardSlotTypes> {
    static constexpr std::string_view typeName = "FillCardSlotTypes";
    static constexpr EnumEntry<FillCardSlotTypes> entries[] = {
        {FillCardSlotTypes::Direct, "Direct"}, {FillCardSlotTypes::RightToLeft, "RightToLeft"}};
};

}  // namespace cg
