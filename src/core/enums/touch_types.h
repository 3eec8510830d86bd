#pragma once
// What caused two pieces to touch.
// The numbers are stored in saved records and authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class TouchTypes { PutTouch = 0, MoveTouch = 1, Other = 2 };

template <>
struct EnumInfo<TouchTypes> {
    static constexpr std::string_view typeName = "TouchTypes";
    static constexpr EnumEntry<TouchTypes> entries[] = {{TouchTypes::PutTouch, "PutTouch"},
                                                        {TouchTypes::MoveTouch, "MoveTouch"},
                                                        {TouchTypes::Other, "Other"}};
};

}  // namespace cg
