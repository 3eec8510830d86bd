/*
 * Exercises map lookups, map copying, the conversion of entry lists to maps and the display of
 * signed numbers. The lookups run on const maps, so a missing key must be answered without
 * inserting it. Each test builds its own data and shares no state with the others.
 */
#include "core/utility/collections.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/utility/display.h"

namespace cg {
namespace {

TEST(DictionaryValue, MissingKeysGiveTheEmptyValue) {
    const std::map<std::string, int> counts{{"a", 3}};
    EXPECT_EQ(Utility::getDictionaryValue(counts, "a"), 3);
    EXPECT_EQ(Utility::getDictionaryValue(counts, "b"), 0);

    int target = 0;
    const std::map<int, int*> pointers{{1, &target}};
    // The empty value follows the mapped type: 0 for the int above, nullptr here, "" for the
    // strings below.
    EXPECT_EQ(Utility::getDictionaryValue(pointers, 2), nullptr);

    const std::map<int, std::map<int, std::string>> grid{{1, {{2, "x"}}}};
    EXPECT_EQ(Utility::get2DDictionaryValue(grid, 1, 2), "x");
    // Here the outer key 1 exists and only the inner key is missing; the next check misses the
    // outer key already.
    EXPECT_EQ(Utility::get2DDictionaryValue(grid, 1, 3), "");
    EXPECT_EQ(Utility::get2DDictionaryValue(grid, 0, 2), "");
}

TEST(DictionaryCopy, ListsAreNotShared) {
    const std::map<int, std::vector<int>> original{{1, {1, 2}}};
    auto copied = Utility::copy(original);
    // If the copy shared its lists, this push would turn the original's list into {1, 2, 3}.
    copied[1].push_back(3);
    EXPECT_EQ(original.at(1), (std::vector<int>{1, 2}));
}

// Offers key and value as plain members, while AccessorEntry offers them as methods;
// entryListToDic has to accept both shapes.
struct FieldEntry {
    std::string key;
    int value;
};

class AccessorEntry {
  public:
    AccessorEntry(int k, std::string v) : key_(k), value_(std::move(v)) {}
    int key() const { return key_; }
    const std::string& value() const { return value_; }

  private:
    int key_;
    std::string value_;
};

TEST(EntryListToDic, LaterEntriesReplaceEarlierOnes) {
    const std::vector<FieldEntry> fields{{"a", 1}, {"b", 2}, {"a", 3}};
    EXPECT_EQ(Utility::entryListToDic(fields), (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
    const std::vector<AccessorEntry> accessors{{1, "x"}, {1, "y"}};
    EXPECT_EQ(Utility::entryListToDic(accessors), (std::map<int, std::string>{{1, "y"}}));
}

TEST(NumberDisplay, SignAndColour) {
    struct Case {
        int n;
        const char* text;
        Color colour;
    };
    // Zero is a case of its own: it gets no sign, and its colour differs from both others.
    for (const Case& c :
         {Case{5, "+5", {0, 1, 0, 1}}, Case{0, "0", {0, 0, 0, 1}}, Case{-3, "-3", {1, 0, 0, 1}}}) {
        EXPECT_EQ(Utility::getANumberAndItsSign(c.n), c.text);
        EXPECT_EQ(Utility::getColorOfANumber(c.n), c.colour) << c.n;
    }
}

}  // namespace
}  // namespace cg
