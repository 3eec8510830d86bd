#pragma once
// How GridMove moves its goals. The numbers are authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class MoveStrategies { straight = 0, closeTo = 1, touchTo_static = 2, touchTo_search = 3 };

template <>
struct EnumInfo<MoveStrategies> {
    static constexpr std::string_view typeName = "MoveStrategies";
    static constexpr EnumEntry<MoveStrategies> entries[] = {
        {MoveStrategies::straight, "straight"},
        {MoveStrategies::closeTo, "closeTo"},
        {MoveStrategies::touchTo_static, "touchTo_static"},
        {MoveStrategies::touchTo_search, "touchTo_search"}};
};

}  // namespace cg
