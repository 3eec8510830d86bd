#pragma once
// Which battle ends an authored listener reacts to.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class WinOrFailEnum { WinOrFail = 0, Win = 1, Fail = 2 };

template <>
struct EnumInfo<WinOrFailEnum> {
    static constexpr std::string_view typeName = "WinOrFailEnum";
    static constexpr EnumEntry<WinOrFailEnum> entries[] = {
        {WinOrFailEnum::WinOrFail, "WinOrFail"}, {WinOrFailEnum::Win, "Win"}, {WinOrFailEnum::Fail, "Fail"}};
};

}  // namespace cg
