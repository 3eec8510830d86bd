/*
 * Checks the helpers that send lists and maps through standard JSON, unlike the archive format, so
 * quotes and commas inside texts are escaped and survive. Lists are wrapped in an object under
 * target; maps become two parallel arrays.
 */
#include "core/archive/serialization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace cg {
namespace {

TEST(Serialization, ListsGoThroughStandardJson) {
    std::vector<std::string> names = {"卡牌", "a\"b", "c,d"};
    std::string json = listToJson(names);
    EXPECT_EQ(json, R"({"target":["卡牌","a\"b","c,d"]})");
    EXPECT_EQ(jsonToList<std::string>(json), names);
    EXPECT_EQ(copyList(std::vector<int>{3, 1, 2}), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(listToJson(std::vector<int>{}), R"({"target":[]})");
    // Broken text, a missing target and an element of the wrong type all surface as the same
    // exception type.
    EXPECT_THROW(jsonToList<int>(R"({"target":[1,)"), GameError);
    EXPECT_THROW(jsonToList<int>(R"({"other":[]})"), GameError);
    EXPECT_THROW(jsonToList<int>(R"({"target":["x"]})"), GameError);
}

TEST(Serialization, MapsAreWrittenAsKeysAndValues) {
    HashMap<std::string, int> map;
    map.Add("b", 2);
    map.Add("a", 1);
    nlohmann::json j = Serialization<std::string, int>(map);
    EXPECT_EQ(j.dump(), R"({"keys":["b","a"],"values":[2,1]})");

    // Keys and values are paired by position up to the shorter array, so z, which has no value, is
    // dropped.
    auto back = nlohmann::json::parse(R"({"keys":["x","y","z"],"values":[1,2]})")
                    .get<Serialization<std::string, int>>();
    EXPECT_EQ(back.ToDictionary().Keys(), (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(back.ToDictionary().Get("y"), 2);
    EXPECT_THROW((nlohmann::json::parse(R"({"keys":["x","x"],"values":[1,2]})")
                      .get<Serialization<std::string, int>>()),
                 GameError);
}

}  // namespace
}  // namespace cg
