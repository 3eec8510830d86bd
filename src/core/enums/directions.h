#pragma once
// The four grid directions; their order is the clockwise order of the turn helpers.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class Directions { Up = 0, Right = 1, Down = 2, Left = 3 };

template <>
struct EnumInfo<Directions> {
    static constexpr std::string_view typeName = "Directions";
    static constexpr EnumEntry<Directions> entries[] = {{Directions::Up, "Up"},
                                                        {Directions::Right, "Right"},
                                                        {Directions::Down, "Down"},
                                                        {Directions::Left, "Left"}};
};

}  // namespace cg
