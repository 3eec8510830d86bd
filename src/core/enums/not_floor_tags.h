#pragma once
// Kind tags of a grid object that is not a floor.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class NotFloorTags {
    Prop = 0,
    Role = 1,
    Building = 2,
    Base = 3,
    AddEnergy = 4,
    Food = 5,
    Strawberry = 6,
    Apple = 7,
    Mango = 8
};

template <>
struct EnumInfo<NotFloorTags> {
    static constexpr std::string_view typeName = "NotFloorTags";
    static constexpr EnumEntry<NotFloorTags> entries[] = {{NotFloorTags::Prop, "Prop"},
                                                          {NotFloorTags::Role, "Role"},
                                                          {NotFloorTags::Building, "Building"},
                                                          {NotFloorTags::Base, "Base"},
                                                          {NotFloorTags::AddEnergy, "AddEnergy"},
                                                          {NotFloorTags::Food, "Food"},
                                                          {NotFloorTags::Strawberry, "Strawberry"},
                                                          {NotFloorTags::Apple, "Apple"},
                                                          {NotFloorTags::Mango, "Mango"}};
};

}  // namespace cg
