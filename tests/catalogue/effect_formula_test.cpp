// The formula texts of effects: placeholders, the arithmetic, the two conversions and the errors
// naming the effect and the formula.
#include <gtest/gtest.h>

#include <optional>

#include "catalogue/effects/formula/decimal_factor.h"
#include "catalogue/effects/formula/effect_formula.h"
#include "catalogue/effects/values/change_value_effe.h"
#include "platform/error.h"

namespace cg::test {
namespace {

TEST(EffectFormulaTest, PlaceholdersTakeDecimalIntegersNegativesInParentheses) {
    EXPECT_EQ(EffectFormula::fill("{0}+{1}*{0}", 0, 4), "4+{1}*4");
    EXPECT_EQ(EffectFormula::fill("{1}-{10}", 1, -3), "(-3)-{10}");
    EXPECT_EQ(EffectFormula::fill("{0}", 2, 5), "{0}");
}

TEST(EffectFormulaTest, ArithmeticAndConversions) {
    ChangeValueEffe effect;
    EffectFormula f;
    struct Case {
        const char* text;
        int nearest;
        std::optional<int> whole;  // nothing: the task form refuses it
    } cases[] = {
        {"2+3*4", 14, 14},
        {"(2+3)*4", 20, 20},
        {"-2*-3", 6, 6},
        {"5-(-3)", 8, 8},
        {"7%3", 1, 1},
        {"-7%3", -1, -1},   // the sign of the dividend
        {"2+7%3*2", 4, 4},  // % binds like * and /
        {"10/4*2", 5, 5},   // the fraction is kept until the end
        {"7/3*3", 7, 7},
        {"5/2", 2, std::nullopt},  // halves go to the even neighbour
        {"7/2", 4, std::nullopt},
        {"-5/2", -2, std::nullopt},
        {"-7/2", -4, std::nullopt},
        {"10/3", 3, std::nullopt},
        {"2147483647", 2147483647, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(f.nearest(c.text, c.text, effect), c.nearest);
        if (c.whole)
            EXPECT_EQ(f.whole(c.text, c.text, effect), *c.whole);
        else
            EXPECT_THROW(f.whole(c.text, c.text, effect), GameError);
    }
}

TEST(EffectFormulaTest, FailuresNameTheEffectAndTheAuthoredFormula) {
    ChangeValueEffe effect;
    effect.prefabName = "Heal";
    EffectFormula f;
    for (const char* filled : {"3+", "3/0", "3%0", "3+{5}", "2147483648", "", "(1"}) {
        SCOPED_TRACE(filled);
        try {
            f.nearest(filled, "{0}+{5}", effect);
            ADD_FAILURE() << "no error";
        } catch (const GameError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("ChangeValueEffe Heal"), std::string::npos) << message;
            EXPECT_NE(message.find("\"{0}+{5}\""), std::string::npos) << message;
        }
    }
}

TEST(EffectFormulaTest, AuthoredFactorsCountAsTheDecimalsWritten) {
    EXPECT_EQ(decimalProduct(0.3f, 10), 3.0);
    EXPECT_EQ(decimalProduct(0.7f, 10), 7.0);
    EXPECT_EQ(decimalProduct(1.5f, -3), -4.5);
    EXPECT_EQ(clampedInt(1e12), 2147483647);
    EXPECT_EQ(clampedInt(-1e12), -2147483647 - 1);
}

}  // namespace
}  // namespace cg::test
