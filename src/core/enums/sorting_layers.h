#pragma once
// Draw layers, back to front.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class SortingLayers { Floor = 0, NotFloor = 1, Top = 2, UI = 3 };

template <>
struct EnumInfo<SortingLayers> {
    static constexpr std::string_view typeName = "SortingLayers";
    static constexpr EnumEntry<SortingLayers> entries[] = {{SortingLayers::Floor, "Floor"},
                                                           {SortingLayers::NotFloor, "NotFloor"},
                                                           {SortingLayers::Top, "Top"},
                                                           {SortingLayers::UI, "UI"}};
};

}  // namespace cg
