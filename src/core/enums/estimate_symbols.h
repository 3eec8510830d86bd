/*
 * Pairs each enum with an EnumInfo specialization holding its type name and a table of value and
 * text. The number and the text of an enumerator are written separately, so a new enumerator needs
 * its own row in the table as well.
 */
#pragma once
// The comparison operators that authored conditions choose: for numbers, texts, enumeration
// values and sets. The numbers are stored in authored data: never renumber.
#include "platform/enums.h"

namespace cg {

// Equal is 4 here, 0 for texts and enumeration values and 2 for sets, so a stored number can only
// be read together with its enum type.
enum class EstimateNumberSymbols { Bigger = 0, Lesser = 1, BiggerEqual = 2, LesserEqual = 3, Equal = 4 };

template <>
struct EnumInfo<EstimateNumberSymbols> {
    // Static constexpr members are implicitly inline, so several sources can include this header
    // without duplicate definitions.
    static constexpr std::string_view typeName = "EstimateNumberSymbols";
    static constexpr EnumEntry<EstimateNumberSymbols> entries[] = {
        {EstimateNumberSymbols::Bigger, "Bigger"},
        {EstimateNumberSymbols::Lesser, "Lesser"},
        {EstimateNumberSymbols::BiggerEqual, "BiggerEqual"},
        {EstimateNumberSymbols::LesserEqual, "LesserEqual"},
        {EstimateNumberSymbols::Equal, "Equal"}};
};

// A value-initialized variable of this type means Equal, while one of EstimateNumberSymbols means
// Bigger.
enum class EstimateStringSymbols { Equal = 0, Contain = 1 };

template <>
struct EnumInfo<EstimateStringSymbols> {
    static constexpr std::string_view typeName = "EstimateStringSymbols";
    static constexpr EnumEntry<EstimateStringSymbols> entries[] = {
        {EstimateStringSymbols::Equal, "Equal"}, {EstimateStringSymbols::Contain, "Contain"}};
};

enum class EstimateEnumSymbols { Equal = 0 };

template <>
struct EnumInfo<EstimateEnumSymbols> {
    static constexpr std::string_view typeName = "EstimateEnumSymbols";
    static constexpr EnumEntry<EstimateEnumSymbols> entries[] = {{EstimateEnumSymbols::Equal, "Equal"}};
};

enum class SetEstimateSymbols { have1 = 0, haveAll = 1, Equal = 2 };

template <>
struct EnumInfo<SetEstimateSymbols> {
    static constexpr std::string_view typeName = "SetEstimateSymbols";
    static constexpr EnumEntry<SetEstimateSymbols> entries[] = {{SetEstimateSymbols::have1, "have1"},
                                                                {SetEstimateSymbols::haveAll, "haveAll"},
                                                                {SetEstimateSymbols::Equal, "Equal"}};
};

}  // namespace cg
