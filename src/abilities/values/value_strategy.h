#pragma once
// ValueStrategy: where an effect's amount comes from: the authored number, or the power, extra
// value or recover power of the acting owner.
// The numbers are stored in authored data: never renumber.
#include "platform/enums.h"

namespace cg {

enum class ValueStrategy {
    Fixed = 0,
    EqualEffecterPower = 1,
    EqualEffecterExtraValue = 2,
    EqualEffecterRecoverPower = 3
};

template <>
struct EnumInfo<ValueStrategy> {
    static constexpr std::string_view typeName = "ValueStrategy";
    static constexpr EnumEntry<ValueStrategy> entries[] = {
        {ValueStrategy::Fixed, "Fixed"},
        {ValueStrategy::EqualEffecterPower, "EqualEffecterPower"},
        {ValueStrategy::EqualEffecterExtraValue, "EqualEffecterExtraValue"},
        {ValueStrategy::EqualEffecterRecoverPower, "EqualEffecterRecoverPower"}};
};

}  // namespace cg
