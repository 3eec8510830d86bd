/*
 * Exercises the comparisons that are chosen at run time by a symbol: of numbers, of strings and of
 * tag lists. In each group a symbol cast from a number outside the tested ones gives false instead
 * of an error. Empty tag lists are different, since they raise a GameError.
 */
#include "core/utility/estimates.h"

#include <gtest/gtest.h>

#include "core/enums/not_floor_tags.h"

namespace cg {
namespace {

using N = EstimateNumberSymbols;
using S = SetEstimateSymbols;
using T = NotFloorTags;

TEST(EstimateNumber, EverySymbolAtBelowEqualAndAbove) {
    struct Case {
        N symbol;
        bool below, equal, above;  // ori < fresh, ori == fresh, ori > fresh
    };
    for (const Case& c : {Case{N::Bigger, false, false, true}, Case{N::Lesser, true, false, false},
                          Case{N::BiggerEqual, false, true, true}, Case{N::LesserEqual, true, true, false},
                          Case{N::Equal, false, true, false}}) {
        SCOPED_TRACE(enumName(c.symbol));
        // Each symbol meets three pairs: 1 with 2.5, 2.5 with itself, and -1 with -3. The last
        // pair is negative, so comparing magnitudes would give the wrong order.
        EXPECT_EQ(Utility::estimateNumber(1, c.symbol, 2.5), c.below);
        EXPECT_EQ(Utility::estimateNumber(2.5, c.symbol, 2.5), c.equal);
        EXPECT_EQ(Utility::estimateNumber(-1, c.symbol, -3), c.above);
    }
    // The operands are equal, so the false comes from the unknown symbol and not from the numbers.
    EXPECT_FALSE(Utility::estimateNumber(1, static_cast<N>(9), 1));
}

TEST(EstimateString, EqualAndContain) {
    using E = EstimateStringSymbols;
    EXPECT_TRUE(Utility::estimateString("苹果树", E::Equal, "苹果树"));
    EXPECT_FALSE(Utility::estimateString("苹果树", E::Equal, "苹果"));
    // Contain looks for the third argument inside the first. An empty text is therefore found in
    // "abc", while "abc" is not found in "ab".
    EXPECT_TRUE(Utility::estimateString("苹果树", E::Contain, "苹果"));
    EXPECT_TRUE(Utility::estimateString("abc", E::Contain, ""));
    EXPECT_FALSE(Utility::estimateString("ab", E::Contain, "abc"));
    EXPECT_FALSE(Utility::estimateString("a", static_cast<E>(5), "a"));
}

TEST(EstimateSet, SymbolsOverTagLists) {
    struct Case {
        std::vector<T> array0, array1;
        bool have1, haveAll, equal;
    };
    // have1 needs one element of array1 in array0, and haveAll needs each of them there. Equal
    // ignores order but not repeats or length: {Role, Food} against {Role, Role} passes haveAll
    // and still is not equal.
    const std::vector<Case> cases = {
        {{T::Role, T::Food}, {T::Food}, true, true, false},
        {{T::Role, T::Food}, {T::Food, T::Role}, true, true, true},
        {{T::Role}, {T::Role, T::Food}, true, false, false},
        {{T::Prop}, {T::Food}, false, false, false},
        {{T::Role, T::Role}, {T::Role, T::Food}, true, false, false},
        // A repeated element of array1 still counts as held once array0 holds it.
        {{T::Food}, {T::Food, T::Food}, true, true, false},
        {{T::Role, T::Role}, {T::Role, T::Role}, true, true, true},
        {{T::Role, T::Food}, {T::Role, T::Role}, true, true, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(Utility::estimateSet(c.array0, S::have1, c.array1), c.have1);
        EXPECT_EQ(Utility::estimateSet(c.array0, S::haveAll, c.array1), c.haveAll);
        EXPECT_EQ(Utility::estimateSet(c.array0, S::Equal, c.array1), c.equal);
    }
    // Both lists are the same here, so a fallback to any of the three symbols would return true.
    EXPECT_FALSE(Utility::estimateSet(std::vector<T>{T::Food}, static_cast<S>(3), std::vector<T>{T::Food}));
}

TEST(EstimateSet, EmptySideIsAnError) {
    const std::vector<T> some{T::Food};
    const std::vector<T> none;
    // An empty list on either side, or on both, is refused before any answer is given.
    for (const auto& [a, b] : {std::pair{some, none}, std::pair{none, some}, std::pair{none, none}}) {
        try {
            Utility::estimateSet(a, S::have1, b);
            // Reached only when the call returns normally; ADD_FAILURE records that and lets the
            // loop go on to the next pair.
            ADD_FAILURE() << "no error";
        } catch (const GameError& e) {
            EXPECT_STREQ(e.what(), "不可为空");
        }
    }
}

}  // namespace
}  // namespace cg
