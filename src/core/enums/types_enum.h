#pragma once
// Object classes that a condition can name.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class TypesEnum { NotFloor = 0 };

template <>
struct EnumInfo<TypesEnum> {
    static constexpr std::string_view typeName = "TypesEnum";
    static constexpr EnumEntry<TypesEnum> entries[] = {{TypesEnum::NotFloor, "NotFloor"}};
};

}  // namespace cg
