#pragma once
// What LetPlayerFollowerBack leaves behind. The numbers are authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class InheritTypes { AddPower = 0, DropThing = 1 };

template <>
struct EnumInfo<InheritTypes> {
    static constexpr std::string_view typeName = "InheritTypes";
    static constexpr EnumEntry<InheritTypes> entries[] = {{InheritTypes::AddPower, "AddPower"},
                                                          {InheritTypes::DropThing, "DropThing"}};
};

}  // namespace cg
