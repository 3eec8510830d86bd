#pragma once
// The shape of an attack. Only Single chooses goals by itself; the others attack through touches.
// The numbers are used in authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class AttackRanges { Single = 0, Spear = 1, Broadsword = 2, Around = 3 };

template <>
struct EnumInfo<AttackRanges> {
    static constexpr std::string_view typeName = "AttackRanges";
    static constexpr EnumEntry<AttackRanges> entries[] = {{AttackRanges::Single, "Single"},
                                                          {AttackRanges::Spear, "Spear"},
                                                          {AttackRanges::Broadsword, "Broadsword"},
                                                          {AttackRanges::Around, "Around"}};
};

}  // namespace cg
