/*
 * Exercises weighted and uniform random picking, shuffling, stable sorting and small list helpers.
 * Where the exact result matters, a second generator with the same seed replays the draws and the
 * test works out the expected picks from them. That makes the number and the ranges of the draws
 * part of what is checked, so an additional draw inside the functions would break these tests.
 * Only randomSelect is steered through the static seed override, which its fixture clears.
 */
#include "core/utility/selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>

namespace cg {
namespace {

using Weights = std::vector<std::pair<std::string, int>>;
using Keys = std::vector<std::string>;

TEST(RandomSelectByPercent, NoPositiveWeightDrawsNothing) {
    Random random(1);
    // Three picks are asked for with repeats allowed, yet the result is empty: without a positive
    // total there is nothing to draw from.
    EXPECT_TRUE(Utility::randomSelectByPercent(Weights{{"A", 0}, {"B", 0}}, 3, true, random).empty());
    EXPECT_TRUE(Utility::randomSelectByPercent(Weights{{"A", -2}}, 3, true, random).empty());
    EXPECT_TRUE(Utility::randomSelectByPercent(Weights{}, 3, false, random).empty());
    EXPECT_TRUE(Utility::randomSelectByPercent(Weights{{"A", 4}}, 0, true, random).empty());
    EXPECT_TRUE(Utility::randomSelectByPercent(Weights{{"A", 4}}, -1, true, random).empty());
}

TEST(RandomSelectByPercent, ZeroWeightIsNeverPicked) {
    Random random(7);
    const Weights weights{{"A", 0}, {"B", 5}};
    // Without repeats the picking ends when the positive keys run out, so three requested picks
    // give one. With repeats B fills all three.
    EXPECT_EQ(Utility::randomSelectByPercent(weights, 3, false, random), (Keys{"B"}));
    EXPECT_EQ(Utility::randomSelectByPercent(weights, 3, true, random), (Keys{"B", "B", "B"}));
}

TEST(RandomSelectByPercent, EachDrawFallsInItsKeysShareInInsertionOrder) {
    // Shares of a draw a in [0, 10): Z [0,2), A [2,5), M [5,10); N and K take no room.
    const Weights weights{{"Z", 2}, {"N", 0}, {"A", 3}, {"K", -4}, {"M", 5}};
    for (std::uint64_t seed : {1u, 2u, 99u}) {
        Random random(seed);
        // Has the same seed as random, so its n-th range(10) equals the draw behind the n-th pick.
        // The 10 is the sum of the positive weights, 2 + 3 + 5.
        Random twin(seed);
        const auto picked = Utility::randomSelectByPercent(weights, 30, true, random);
        ASSERT_EQ(picked.size(), 30u);
        for (const auto& key : picked) {
            const int a = twin.range(10);
            // A draw of 1 gives Z, 2 gives A and 5 gives M: each share includes its lower bound
            // and excludes its upper one.
            EXPECT_EQ(key, a < 2 ? "Z" : a < 5 ? "A" : "M") << "draw " << a;
        }
    }
}

TEST(RandomSelectByPercent, WithoutRepeatPicksEachPositiveKeyAtMostOnce) {
    const Weights weights{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 0}};
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        Random random(seed);
        auto picked = Utility::randomSelectByPercent(weights, 5, false, random);
        // The order of the picks depends on the seed, so it is sorted away and only the set of
        // keys is compared.
        std::sort(picked.begin(), picked.end());
        EXPECT_EQ(picked, (Keys{"A", "B", "C"}));
        EXPECT_EQ(Utility::randomSelectByPercent(weights, 2, false, random).size(), 2u);
    }
}

TEST(RandomSelectByPercent, NegativeWeightShiftsNothing) {
    for (std::uint64_t seed : {3u, 4u, 5u}) {
        Random withNegative(seed);
        Random without(seed);
        // Adding -5 to the total would leave 0 and draw nothing. It counts as zero instead, so
        // both lists have a total of 5 and the same seed gives the same picks.
        EXPECT_EQ(
            Utility::randomSelectByPercent(Weights{{"X", -5}, {"A", 3}, {"B", 2}}, 10, true, withNegative),
            Utility::randomSelectByPercent(Weights{{"A", 3}, {"B", 2}}, 10, true, without));
    }
}

TEST(RandomSelectByPercent, TakesAMapAndRejectsAnOverflowingTotal) {
    Random random(11);
    const std::map<int, int> map{{4, 1}, {9, 0}};
    // A map serves as the weight list too, its keys being the candidates and its values the
    // weights.
    EXPECT_EQ(Utility::randomSelectByPercent(map, 2, true, random), (std::vector<int>{4, 4}));
    // The largest int plus 1 does not fit in an int, so the sum must be refused rather than wrap
    // to a negative total.
    const Weights huge{{"A", std::numeric_limits<int>::max()}, {"B", 1}};
    EXPECT_THROW(Utility::randomSelectByPercent(huge, 1, true, random), GameError);
}

class RandomSelect : public ::testing::Test {
  protected:
    // The override is static and would outlive the test. Clearing it here also works when an
    // ASSERT leaves the test body early.
    void TearDown() override { Random::clearSeedOverride(); }
};

TEST_F(RandomSelect, DrawsDistinctElementsReproduciblyUnderTheSeedOverride) {
    const std::vector<int> list{10, 11, 12, 13, 14, 15};
    Random::setSeedOverride(5);
    const auto first = Utility::randomSelect(list, 4);
    // The seed is set again to restart the sequence, so that the second call repeats the draws of
    // the first.
    Random::setSeedOverride(5);
    EXPECT_EQ(Utility::randomSelect(list, 4), first);

    ASSERT_EQ(first.size(), 4u);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal values would be neighbours, so finding no such pair proves the picks
    // distinct.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (int v : first) EXPECT_NE(std::find(list.begin(), list.end(), v), list.end());

    // Asking for 10 of 6 elements gives each element once, without an error.
    auto all = Utility::randomSelect(list, 10);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, list);
    EXPECT_TRUE(Utility::randomSelect(list, 0).empty());
    EXPECT_TRUE(Utility::randomSelect(std::vector<int>{}, 3).empty());
}

TEST(GetReOrderList, IsASeededPermutation) {
    const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // Two generators with one seed are needed, since the first shuffle moves its own generator on.
    Random a(21);
    Random b(21);
    const auto shuffled = Utility::getReOrderList(list, a);
    EXPECT_EQ(Utility::getReOrderList(list, b), shuffled);
    auto sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);
    EXPECT_TRUE(Utility::getReOrderList(std::vector<int>{}, a).empty());
}

TEST(GetReOrderList, TakesTheDrawnRemainingIndex) {
    // With [a, b, c]: the first draw j in [0,3) takes element j, the second takes the j-th of the
    // two left, the last takes what remains.
    const std::vector<char> list{'a', 'b', 'c'};
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        Random random(seed);
        Random twin(seed);
        std::vector<char> rest = list;
        std::vector<char> expected;
        for (int n = 3; n > 0; --n) {
            const auto j = static_cast<std::size_t>(twin.range(n));
            expected.push_back(rest[j]);
            // The remaining elements keep their order. After drawing index 0 from [a, b, c] the
            // rest is [b, c], so index 0 then means b; filling the gap with the last element would
            // give c.
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(j));
        }
        EXPECT_EQ(Utility::getReOrderList(list, random), expected);
    }
}

// The tag tells elements with equal keys apart, which makes the order of ties visible.
struct Tagged {
    int key;
    char tag;
    friend bool operator==(const Tagged&, const Tagged&) = default;
};

std::string tags(const std::vector<Tagged>& list) {
    std::string out;
    for (const auto& t : list) out += t.tag;
    return out;
}

TEST(SortList, AscendingIsStableDescendingReversesTies) {
    const auto key = [](const Tagged& t) { return t.key; };
    const std::vector<Tagged> list{{2, 'a'}, {1, 'b'}, {2, 'c'}};
    EXPECT_EQ(tags(Utility::sortList(list, true, key)), "bac");
    // Descending is the ascending result read backwards, ties included: "bac" becomes "cab", so c
    // now stands before a.
    EXPECT_EQ(tags(Utility::sortList(list, false, key)), "cab");

    const std::vector<Tagged> ties{{1, 'a'}, {3, 'b'}, {1, 'c'}, {1, 'd'}, {3, 'e'}};
    EXPECT_EQ(tags(Utility::sortList(ties, true, key)), "acdbe");
    EXPECT_EQ(tags(Utility::sortList(ties, false, key)), "ebdca");
    EXPECT_TRUE(Utility::sortList(std::vector<Tagged>{}, true, key).empty());
}

TEST(ListHelpers, RetainWithoutNullIntersectNumbers) {
    const std::vector<int> list{4, 5, 6};
    EXPECT_EQ(Utility::retainList(list, 2), (std::vector<int>{4, 5}));
    // A count above the size keeps the whole list, and a negative one keeps nothing.
    EXPECT_EQ(Utility::retainList(list, 9), list);
    EXPECT_TRUE(Utility::retainList(list, -1).empty());

    int x = 1;
    int y = 2;
    EXPECT_EQ(Utility::returnListWithoutNull(std::vector<int*>{nullptr, &x, nullptr, &y}),
              (std::vector<int*>{&x, &y}));
    auto alive = std::make_shared<int>(3);
    std::weak_ptr<int> dead;
    {
        auto gone = std::make_shared<int>(4);
        // The weak pointer does not own the int, so it expires when gone leaves this block.
        dead = gone;
    }
    const auto kept = Utility::returnListWithoutNull(std::vector<std::weak_ptr<int>>{dead, alive});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].lock(), alive);

    // The result follows the order of the first list and holds each shared value once, though 3
    // occurs there twice.
    EXPECT_EQ(Utility::GetInterSect(std::vector<int>{3, 1, 3, 2, 5}, std::vector<int>{5, 3, 9}),
              (std::vector<int>{3, 5}));

    EXPECT_EQ(Utility::getNumbersLessThanX(3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(Utility::getNumbersLessThanX(0).empty());
    try {
        // Zero is still valid and gives an empty list; the error begins at -1.
        Utility::getNumbersLessThanX(-1);
        FAIL() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "x必须大于等于0");
    }
}

}  // namespace
}  // namespace cg
