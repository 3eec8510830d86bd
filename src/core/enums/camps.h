#pragma once
// The side a piece fights for.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class Camps { Player = 0, Enemy = 1, Neutrality = 2 };

template <>
struct EnumInfo<Camps> {
    static constexpr std::string_view typeName = "Camps";
    static constexpr EnumEntry<Camps> entries[] = {
        {Camps::Player, "Player"}, {Camps::Enemy, "Enemy"}, {Camps::Neutrality, "Neutrality"}};
};

}  // namespace cg
