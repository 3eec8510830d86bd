/*
 * Pins down how HashMap orders its keys, when entries waiting in inspectorEntries join the added
 * ones, and how copies and moves behave. Add writes straight to the map while the waiting entries
 * join at the first read, so the order of adds and reads decides which value wins. The tests with
 * 200 and 40 keys compute the expected contents apart from the map, which exposes lookups that no
 * longer match the stored entries after removals, copies or moves.
 */
#include "core/hash_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace cg {
namespace {

using Map = HashMap<std::string, int>;

// Takes the map by const reference, so Keys must stay callable on a constant map. The call counts
// as a read and merges waiting entries.
std::vector<std::string> keysOf(const Map& map) {
    return map.Keys();
}

TEST(HashMap, KeepsInsertionOrderAndAReplacedKeyKeepsItsPlace) {
    Map map;
    map.Add("c", 1);
    map.Add("a", 2);
    map.Add("b", 3);
    map.Add("a", 20);
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.Get("a"), 20);
    EXPECT_EQ(map.Count(), 3);

    // Remove tells whether the key was there, and the keys behind the removed one keep their
    // order.
    EXPECT_TRUE(map.Remove("c"));
    EXPECT_FALSE(map.Remove("missing"));
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(map.ContainsKey("c"));
    EXPECT_THROW(map.Get("c"), GameError);
}

TEST(HashMap, AuthoredEntriesMergeOnFirstReadOnly) {
    Map map;
    map.inspectorEntries = std::vector<Entry<std::string, int>>{{"a", 1}, {"a", 2}, {"x", 7}};
    map.Add("b", 5);
    map.Add("x", 9);
    // Add does not merge: the map holds only what was added.
    ASSERT_EQ(map.toDictionary().size(), 2u);
    EXPECT_TRUE(map.inspectorEntries.has_value());

    // The first read merges; a later authored entry replaces an earlier one, and an authored
    // entry replaces a value added before the merge.
    EXPECT_EQ(map.Get("a"), 2);
    EXPECT_EQ(map.Get("x"), 7);
    EXPECT_FALSE(map.inspectorEntries.has_value());
    // b and x hold the places their adds gave them, although x now has the merged value 7; a is
    // new at the merge and goes last.
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"b", "x", "a"}));
}

TEST(HashMap, EveryReadMerges) {
    // Each check gets a fresh map, since the first read on a shared one would merge and hide
    // whether the next method merges by itself.
    auto authored = [] {
        Map map;
        map.inspectorEntries = std::vector<Entry<std::string, int>>{{"a", 1}};
        return map;
    };
    EXPECT_TRUE(authored().ContainsKey("a"));
    EXPECT_EQ(authored().Count(), 1);
    EXPECT_EQ(authored().Keys(), std::vector<std::string>{"a"});
    Map removed = authored();
    EXPECT_TRUE(removed.Remove("a"));
    // A count of 0 also shows that the merge happens once: the authored a does not come back after
    // its removal.
    EXPECT_EQ(removed.Count(), 0);
    const Map constant = authored();
    // Get has to merge on a constant map too, as nothing was read before it.
    EXPECT_EQ(constant.Get("a"), 1);
}

TEST(HashMap, AddAllFromMapsAndEntries) {
    Map map;
    map.AddAll(std::vector<Entry<std::string, int>>{{"a", 1}, {"b", 2}});
    map.AddAll(std::vector<std::pair<std::string, int>>{{"b", 3}, {"c", 4}});
    EXPECT_EQ(keysOf(map), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(map.Get("b"), 3);
}

TEST(HashMap, LargeMapsStayConsistentThroughAddsAndRemoves) {
    HashMap<int, int> map;
    for (int i = 0; i < 200; ++i) map.Add(i, i * 10);
    for (int i = 0; i < 200; i += 3) EXPECT_TRUE(map.Remove(i));
    // Two cases mix here: 21 was removed and returns at the end with -21, while 7 is still
    // present, keeps its place and changes from 70 to -7.
    for (int i = 0; i < 200; i += 7) map.Add(i, -i);  // re-adds removed keys at the end
    std::vector<int> expectedKeys;
    for (int i = 0; i < 200; ++i)
        if (i % 3 != 0) expectedKeys.push_back(i);
    for (int i = 0; i < 200; i += 7)
        if (i % 3 == 0) expectedKeys.push_back(i);
    EXPECT_EQ(map.Keys(), expectedKeys);
    for (int i = 0; i < 200; ++i) {
        // A key is present when the removal skipped it or the second pass added it again: 9 is
        // gone, 21 is back.
        bool present = i % 3 != 0 || i % 7 == 0;
        ASSERT_EQ(map.ContainsKey(i), present) << i;
        if (present) {
            EXPECT_EQ(map.Get(i), i % 7 == 0 ? -i : i * 10) << i;
        }
    }
}

TEST(HashMap, CopiesAndMovesOfLargeMapsFindEveryKey) {
    HashMap<std::string, int> original;
    for (int i = 0; i < 40; ++i) original.AddNew("key" + std::to_string(i), i);
    // Enough lookups for a large map to index itself.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(original.Get("key" + std::to_string(i)), i);
    EXPECT_FALSE(original.ContainsKey("key40"));

    HashMap<std::string, int> copy = original;
    // The copy is changed after the original has served lookups, so lookup data shared between the
    // two would show up as a wrong value on one side.
    copy.Add("key5", 500);
    copy.Add("extra", -1);
    EXPECT_EQ(original.Get("key5"), 5);
    EXPECT_FALSE(original.ContainsKey("extra"));
    EXPECT_EQ(copy.Get("key5"), 500);
    EXPECT_EQ(copy.Count(), 41);

    HashMap<std::string, int> assigned;
    assigned.Add("old", 1);
    assigned = copy;
    EXPECT_FALSE(assigned.ContainsKey("old"));
    EXPECT_EQ(assigned.Get("extra"), -1);

    HashMap<std::string, int> moved = std::move(copy);
    EXPECT_EQ(moved.Get("key20"), 20);
    EXPECT_EQ(moved.Get("extra"), -1);
    // A moved-from map is empty and takes new keys.
    copy = HashMap<std::string, int>();
    copy.Add("key20", 7);
    // key20 held 20 before the move; 7 with a count of 1 shows that nothing of the old contents is
    // left.
    EXPECT_EQ(copy.Get("key20"), 7);
    EXPECT_EQ(copy.Count(), 1);

    assigned = std::move(moved);
    // The value 500 for key5 has travelled through a copy, a move construction and a move
    // assignment.
    for (int i = 0; i < 40; ++i) ASSERT_EQ(assigned.Get("key" + std::to_string(i)), i == 5 ? 500 : i) << i;
    EXPECT_EQ(assigned.Keys().back(), "extra");
}

}  // namespace
}  // namespace cg
