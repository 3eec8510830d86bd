/*
 * Exercises two small value types: TimesInt, a count that can also be infinite, and IntBool, a
 * truth value that can also be unset. For TimesInt the tests fix how infinity and the limits of
 * the count behave in comparisons and arithmetic. For IntBool they fix that reading an unset value
 * as bool raises an error.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/int_bool.h"
#include "core/times_int.h"
#include "platform/error.h"

namespace cg {
namespace {

TEST(TimesInt, ComparisonsWithACount) {
    struct Case {
        TimesInt i;
        int n;
        bool eq, ne, gt, ge, lt, le;
    };
    // Its stored 3 equals the n it is compared with below, so an operator that read the count
    // would wrongly report equality.
    const TimesInt inf(true, 3);
    for (const Case& c : {
             Case{TimesInt(false, 3), 3, true, false, false, true, false, true},
             Case{TimesInt(false, 2), 3, false, true, false, false, true, true},
             Case{TimesInt(false, 4), 3, false, true, true, true, false, false},
             // An infinite value ignores its count: greater than any n, equal to none.
             Case{inf, 3, false, true, true, true, false, false},
             Case{inf, std::numeric_limits<int>::max(), false, true, true, true, false, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.i.isInfinite << "/" << c.i.intValue << " vs " << c.n);
        EXPECT_EQ(c.i == c.n, c.eq);
        EXPECT_EQ(c.i != c.n, c.ne);
        EXPECT_EQ(c.i > c.n, c.gt);
        EXPECT_EQ(c.i >= c.n, c.ge);
        EXPECT_EQ(c.i < c.n, c.lt);
        EXPECT_EQ(c.i <= c.n, c.le);
        EXPECT_EQ(c.n < c.i, c.gt);  // the reversed form agrees
    }
}

TEST(TimesInt, ArithmeticKeepsInfinityAndNeverGoesBelowZero) {
    TimesInt inf(true, 2);
    EXPECT_TRUE((inf + 5).IsInfinite());
    EXPECT_TRUE((inf - 5).IsInfinite());
    // Its count is 2, so the decrement must leave the infinite flag alone for the value to stay
    // above 1000.
    --inf;
    EXPECT_TRUE(inf.IsInfinite());
    EXPECT_TRUE(inf > 1000);

    TimesInt t(false, 2);
    EXPECT_EQ((t - 5).IntValue(), 0);
    EXPECT_EQ((t + 3).IntValue(), 5);
    // Adding a negative number stops at zero as well: 2 - 9 gives 0, not -7.
    EXPECT_EQ((t + -9).IntValue(), 0);
    // The postfix form returns the old 2 and leaves 1. The next decrement reaches 0, the one after
    // stays there, and the increment gives 1 again.
    EXPECT_EQ((t--).IntValue(), 2);
    EXPECT_EQ((--t).IntValue(), 0);
    EXPECT_EQ((--t).IntValue(), 0);
    EXPECT_EQ((++t).IntValue(), 1);
    t += 4;
    EXPECT_EQ(t.IntValue(), 5);
    // At the upper end the count stays at the largest int instead of overflowing.
    EXPECT_EQ((TimesInt(false, std::numeric_limits<int>::max()) + 1).IntValue(),
              std::numeric_limits<int>::max());
}

TEST(TimesInt, SumOfTwo) {
    const TimesInt sum = TimesInt(false, 2) + TimesInt(false, -5);
    EXPECT_FALSE(sum.IsInfinite());
    EXPECT_EQ(sum.IntValue(), -3);  // the sum of two counts is not clamped
    // One infinite operand on either side is enough to make the sum infinite.
    EXPECT_TRUE((TimesInt(false, 1) + TimesInt(true, 0)).IsInfinite());
    EXPECT_TRUE((TimesInt(true, 0) + TimesInt(false, 1)).IsInfinite());
}

TEST(IntBool, ThreeStates) {
    EXPECT_EQ(IntBool(true).value, 1);
    // False is stored as -1 and counts as set, which keeps it apart from a value never assigned.
    EXPECT_EQ(IntBool(false).value, -1);
    EXPECT_TRUE(static_cast<bool>(IntBool(true)));
    EXPECT_FALSE(static_cast<bool>(IntBool(false)));
    EXPECT_TRUE(IntBool(false).IsSet());

    IntBool unset;
    EXPECT_FALSE(unset.IsSet());
    try {
        (void)static_cast<bool>(unset);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "未设置");
    }
    IntBool odd;
    // A number other than the two stored forms is refused on conversion too, rather than read as
    // true for being non-zero.
    odd.value = 2;
    EXPECT_THROW((void)static_cast<bool>(odd), GameError);
}

}  // namespace
}  // namespace cg
