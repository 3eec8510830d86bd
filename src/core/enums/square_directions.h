#pragma once
// The eight grid directions of straight moves, clockwise from Up.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class SquareDirections {
    Up = 0,
    RightUp = 1,
    Right = 2,
    RightDown = 3,
    Down = 4,
    LeftDown = 5,
    Left = 6,
    LeftUp = 7
};

template <>
struct EnumInfo<SquareDirections> {
    static constexpr std::string_view typeName = "SquareDirections";
    static constexpr EnumEntry<SquareDirections> entries[] = {
        {SquareDirections::Up, "Up"},       {SquareDirections::RightUp, "RightUp"},
        {SquareDirections::Right, "Right"}, {SquareDirections::RightDown, "RightDown"},
        {SquareDirections::Down, "Down"},   {SquareDirections::LeftDown, "LeftDown"},
        {SquareDirections::Left, "Left"},   {SquareDirections::LeftUp, "LeftUp"}};
};

}  // namespace cg
