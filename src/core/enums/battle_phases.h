#pragma once
// Whether a battle goes on or has ended, and how.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class BattlePhases { Continue = 0, Win = 1, Fail = 2 };

template <>
struct EnumInfo<BattlePhases> {
    static constexpr std::string_view typeName = "BattlePhases";
    static constexpr EnumEntry<BattlePhases> entries[] = {
        {BattlePhases::Continue, "Continue"}, {BattlePhases::Win, "Win"}, {BattlePhases::Fail, "Fail"}};
};

}  // namespace cg
