#pragma once
// How a card was put on the grid.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class PutCardTypes { Drag = 0, Click = 1, Auto = 2 };

template <>
struct EnumInfo<PutCardTypes> {
    static constexpr std::string_view typeName = "PutCardTypes";
    static constexpr EnumEntry<PutCardTypes> entries[] = {
        {PutCardTypes::Drag, "Drag"}, {PutCardTypes::Click, "Click"}, {PutCardTypes::Auto, "Auto"}};
};

}  // namespace cg
