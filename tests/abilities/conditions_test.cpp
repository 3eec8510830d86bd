/*
 * Checks the conditions that pick pieces out of a candidate list: comparison of a named property,
 * the biggest or smallest by column or row, a random pick, and lists of conditions applied in
 * turn. Pieces are placed on a board, wrapped as candidates and passed to filt(), while isLegal()
 * judges a single object. isSetNOT inverts the default filt() but plays no part in the row and
 * random picks, which choose by count. Result order matters, so lists are compared by piece name
 * and position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "abilities/conditions/common_condition.h"
#include "abilities/conditions/condition_random_value.h"
#include "abilities/conditions/filt_grid_object_by_x_or_y.h"
#include "predicate_board.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

using ConditionTest = PredicateBoardTest;

// Both comparison symbols keep their defaults; a caller that needs another comparison sets it
// afterwards.
std::shared_ptr<CommonCondition> common(std::string property, std::string target) {
    auto c = std::make_shared<CommonCondition>();
    c->propertyName = std::move(property);
    c->targetValue = std::move(target);
    return c;
}

TEST_F(ConditionTest, CommonConditionComparesTextsNumbersAndTruthValuesOfAPieceProperty) {
    NotFloor& knight = place("Knight", 2, 3);
    knight.setPower(3);
    // Each row carries a number symbol and a text symbol, but the property's type decides which
    // one counts. Rows on truth values leave both empty.
    struct Case {
        const char* property;
        const char* target;
        EstimateNumberSymbols number;
        EstimateStringSymbols text;
        bool expected;
    };
    // Power is 3, so 3 > 2 holds, 3 > 3 does not, and 3 <= 4 holds. The padded text " 3.0 " still
    // equals 3, so the target is parsed as a number and not compared as text. An unknown property
    // gives false without an error.
    const Case cases[] = {
        {"Power", "2", EstimateNumberSymbols::Bigger, {}, true},
        {"Power", "3", EstimateNumberSymbols::Bigger, {}, false},
        {"Power", " 3.0 ", EstimateNumberSymbols::Equal, {}, true},
        {"Power", "4", EstimateNumberSymbols::LesserEqual, {}, true},
        {"X", "2", EstimateNumberSymbols::Equal, {}, true},  // a float property
        {"PrefabName", "Knight", {}, EstimateStringSymbols::Equal, true},
        {"PrefabName", "nig", {}, EstimateStringSymbols::Equal, false},
        {"PrefabName", "nig", {}, EstimateStringSymbols::Contain, true},
        {"IsPlayerFollower", "True", {}, {}, true},
        {"IsEnemy", "False", {}, {}, true},
        {"IsEnemy", "false", {}, {}, false},  // the name, exactly
        {"NoSuchProperty", "1", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + c.target);
        auto condition = common(c.property, c.target);
        condition->estimateNumberSymbol = c.number;
        condition->estimateStringSymbol = c.text;
        EXPECT_EQ(condition->isLegal(&knight), c.expected);
        // The default filt inverts with isSetNOT.
        condition->isSetNOT = true;
        // With a single candidate the inversion is easy to read: a piece that meets the condition
        // is dropped, leaving 0, and one that fails it is kept, leaving 1.
        EXPECT_EQ(condition->filt(candidates(&knight)).size(), c.expected ? 0u : 1u);
    }
    // Not a piece, or nothing: false.
    EXPECT_FALSE(common("IsVacant", "True")->isLegal(&floorAt(0, 0)));
    // A null object is answered with false before its property is read.
    EXPECT_FALSE(common("Power", "0")->isLegal(nullptr));
}

TEST_F(ConditionTest, CommonConditionErrors) {
    NotFloor& knight = place("Knight", 2, 3);
    // The property exists but its type is neither enum, truth value, text nor number, which is an
    // error, unlike an unknown property.
    EXPECT_EQ(errorOf([&] { common("GridPosition", "(2,3)")->isLegal(&knight); }),
              "只能是枚举、布尔、字符串和数字");
    EXPECT_EQ(errorOf([&] { common("UpNotFloor", "x")->isLegal(&knight); }),
              "只能是枚举、布尔、字符串和数字");
    // The message holds more than this phrase, so it is searched for rather than compared whole.
    EXPECT_NE(errorOf([&] { common("Power", "three")->isLegal(&knight); }).find("不是数字"),
              std::string::npos);
}

TEST_F(ConditionTest, FiltGridObjectByXOrYKeepsTheBiggestInTheBubbleSortsOrder) {
    NotFloor& a = place("Knight", 0, 1);
    NotFloor& b = place("Slime", 1, 3);
    NotFloor& c = place("Rock", 2, 3);
    NotFloor& d = place("Mage", 3, 0);
    FiltGridObjectByXOrY byY;
    byY.isNeedBiggerOrSmaller = true;
    byY.needCount = 2;
    // The descending bubble sort swaps equal neighbours on every pass: on rows 1, 3, 3, 0 the two
    // row-3 pieces are swapped twice and come out in their input order; on rows 3, 3, 1, 0, three
    // times, reversed.
    const std::vector<std::string> inInputOrder{"Slime(1,3)", "Rock(2,3)"};
    const std::vector<std::string> reversed{"Rock(2,3)", "Slime(1,3)"};
    // Four pieces make three passes. On 1, 3, 3, 0 the first pass only carries the Knight past
    // both row-3 pieces, which leaves two passes to swap them and swap them back. On 3, 3, 1, 0
    // they are neighbours from the start and are swapped in all three.
    EXPECT_EQ(names(byY.filt(candidates(&a, &b, &c, &d))), inInputOrder);
    EXPECT_EQ(names(byY.filt(candidates(&b, &c, &a, &d))), reversed);
    byY.isSetNOT = true;  // plays no part
    EXPECT_EQ(names(byY.filt(candidates(&a, &b, &c, &d))), inInputOrder);

    FiltGridObjectByXOrY smallestX;
    // The flag switches the comparison from row to column. The direction stays at its default, the
    // smallest, and so does the count, which keeps one piece: the Knight in column 0.
    smallestX.isFiltByXOrY = true;
    EXPECT_EQ(names(smallestX.filt(candidates(&c, &d, &a, &b))), (std::vector<std::string>{"Knight(0,1)"}));
    // Asking for more than there are returns all four without an error.
    smallestX.needCount = 10;
    EXPECT_EQ(smallestX.filt(candidates(&c, &d, &a, &b)).size(), 4u);
    // Only lists: the single-object test is an error, not a silent verdict.
    EXPECT_NE(errorOf([&] { smallestX.isLegal(&a); }), "(no error)");
}

TEST_F(ConditionTest, RandomValueKeepsDistinctCandidatesAndIgnoresIsSetNot) {
    NotFloor& a = place("Knight", 0, 1);
    NotFloor& b = place("Slime", 1, 3);
    NotFloor& c = place("Rock", 2, 3);
    Condition_RandomValue random;
    random.count = 2;
    random.isSetNOT = true;
    // The pick is random, so it is repeated to make a duplicate draw likely to show.
    for (int i = 0; i < 20; ++i) {
        const Candidates picked = random.filt(candidates(&a, &b, &c));
        ASSERT_EQ(picked.size(), 2u);
        EXPECT_NE(picked[0].get(), picked[1].get());
    }
    // Since the picks are distinct, a count of 5 can give no more than the three candidates.
    random.count = 5;
    EXPECT_EQ(random.filt(candidates(&a, &b, &c)).size(), 3u);
    // A single object is accepted even though isSetNOT is still set.
    EXPECT_TRUE(random.isLegal(&a));
}

TEST_F(ConditionTest, AListFiltersInOrderAndJudgesOneObject) {
    NotFloor& strong = place("Knight", 0, 1);
    NotFloor& weak = place("Knight", 1, 1);
    NotFloor& enemy = place("Slime", 2, 1);
    strong.setPower(5);
    // At target 2 the first condition rejects power 1 and lets 5 and 9 through, so the enemy can
    // be removed only by the second, inverted condition.
    weak.setPower(1);
    enemy.setPower(9);
    auto powerful = common("Power", "2");
    auto notEnemy = common("IsEnemy", "True");
    notEnemy->isSetNOT = true;
    // The null entry in the middle is skipped, so the condition after it still applies.
    const ConditionList list{powerful, nullptr, notEnemy};
    EXPECT_EQ(names(Condition::filt(list, candidates(&weak, &enemy, &strong))),
              (std::vector<std::string>{"Knight(0,1)"}));
    EXPECT_TRUE(Condition::isLegal(list, &strong));
    // The verdict on one object honours isSetNOT as well: being an enemy is what makes the Slime
    // fail.
    EXPECT_FALSE(Condition::isLegal(list, &enemy));
    // An empty list keeps every candidate.
    EXPECT_EQ(Condition::filt(ConditionList{}, candidates(&weak, &enemy)).size(), 2u);
}

}  // namespace
}  // namespace cg::test
