/*
 * Pins down how values held in an archive are converted on the way out: a test builds a record, by
 * parsing a text or by adding values directly, then asks for a type and checks the value, the
 * empty optional or the exact error text. Scalars that were parsed are held as texts, so those
 * conversions start from text, while directly added values start from their own type. The last
 * tests go on to types chosen at run time, maps, and entries authored outside Add.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/archive/archive.h"
#include "platform/error.h"
#include "support/error_text.h"

namespace cg {
namespace {

using test::errorOf;

Archive read(const std::string& text) {
    return Archive::jsonToArchive(text);
}

TEST(ArchiveGet, IntegersAreReadAsNumbersAndTruncatedTowardZero) {
    // The range applies after truncation: 2147483647.9 is larger than the greatest int, yet
    // dropping the fraction gives 2147483647, which fits.
    Archive a = read(R"({"a":"7","b":"7.9","c":"-2.7","d":"1e3","e":"-0.5","f":"2147483647.9"})");
    EXPECT_EQ(a.get<int>("a"), 7);
    EXPECT_EQ(a.get<int>("b"), 7);
    EXPECT_EQ(a.get<int>("c"), -2);
    EXPECT_EQ(a.get<int>("d"), 1000);
    EXPECT_EQ(a.get<int>("e"), 0);
    EXPECT_EQ(a.get<int>("f"), 2147483647);
    EXPECT_EQ(a.get<int>("absent"), std::nullopt);

    // A text that is no complete number, or whose value does not fit an int (3000000000), must
    // throw. The empty optional is kept for a missing key, so callers can tell bad data from
    // absent data.
    for (std::string bad : {"abc", "", "3000000000", "7x", "nan", "--1"}) {
        Archive b;
        b.Add("n", bad);
        EXPECT_EQ(errorOf([&] { b.get<int>("n"); }), "不能转换成int  value=" + bad);
    }
    Archive direct;
    direct.Add("n", 5);
    direct.Add("r", Archive());
    EXPECT_EQ(direct.get<int>("n"), 5);
    EXPECT_EQ(errorOf([&] { direct.get<int>("r"); }), "不能转换成int  value=Archive");
}

TEST(ArchiveGet, TruthValuesNumbersAndTexts) {
    Archive a = read(R"({"t":True,"u":"true","f":"FALSE","x":"yes","h":"0.25","s":Floor,"r":{}})");
    EXPECT_EQ(a.get<bool>("t"), true);
    EXPECT_EQ(a.get<bool>("u"), true);
    EXPECT_EQ(a.get<bool>("f"), false);
    EXPECT_EQ(errorOf([&] { a.get<bool>("x"); }), "不能转换成bool  value=yes");
    EXPECT_EQ(a.get<float>("h"), 0.25f);
    EXPECT_EQ(a.get<double>("h"), 0.25);
    EXPECT_EQ(a.get<std::string>("s"), "Floor");
    EXPECT_EQ(errorOf([&] { a.get<std::string>("r"); }), "不能转换成string  value=Archive");
    EXPECT_EQ(a.get<Archive>("r"), Archive());
    EXPECT_EQ(errorOf([&] { a.get<Archive>("s"); }), "不能转换成Archive  value=Floor");

    Archive direct;
    direct.Add("b", true);
    direct.Add("n", 3);
    EXPECT_EQ(direct.get<bool>("b"), true);
    EXPECT_EQ(direct.get<std::string>("n"), "3");
}

TEST(ArchiveGet, SequencesAndGridPositions) {
    Archive a = read(
        R"({"n":[1,"2.5",-3],"nn":[[],["a","b"]],"r":[{"a":"1"},{"a":"2"}],"p":{"m_X":"2","m_Y":"0","z":"9"},"q":{"m_Y":"-4"},"ps":[{"m_X":"1","m_Y":"1"}]})");
    // Elements follow the same rule as single values, so the text 2.5 becomes 2.
    EXPECT_EQ(a.get<std::vector<int>>("n"), (std::vector<int>{1, 2, -3}));
    EXPECT_EQ(a.get<std::vector<std::vector<std::string>>>("nn"),
              (std::vector<std::vector<std::string>>{{}, {"a", "b"}}));
    auto records = a.get<std::vector<Archive>>("r");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1].get<int>("a"), 2);
    EXPECT_EQ(a.get<Vec2i>("p"), (Vec2i{2, 0}));   // keys that name no field are skipped
    EXPECT_EQ(a.get<Vec2i>("q"), (Vec2i{0, -4}));  // a missing field keeps its default
    EXPECT_EQ(a.get<std::vector<Vec2i>>("ps"), (std::vector<Vec2i>{Vec2i{1, 1}}));
    EXPECT_EQ(errorOf([&] { a.get<std::vector<int>>("p"); }), "不能转换成List  value=Archive");
    EXPECT_EQ(errorOf([&] { a.get<Vec2i>("n"); }), "不能转换成Archive  value=Array");

    Archive direct;
    // A grid position is stored as a nested record with its coordinates as texts, which is why it
    // is written with quotes and can be read back through the record path.
    direct.Add("at", Vec2i{-3, 7});
    EXPECT_EQ(direct.toJson(), R"({"at":{"m_X":"-3","m_Y":"7"}})");
    EXPECT_EQ(direct.get<Vec2i>("at"), (Vec2i{-3, 7}));
}

TEST(ArchiveGet, RunTimeTypes) {
    Archive a = read(R"({"n":"7.9","l":["1","0.5"],"s":"x"})");
    EXPECT_EQ(a.get("n", ValueType::integer()), ArchiveValue(7));
    EXPECT_EQ(a.get("l", ValueType::listOf(ValueType::doubleNumber())),
              ArchiveValue(ArchiveValue::Sequence{1.0, 0.5}));
    // The same texts give 1.0 and 0.5 as doubles but 1 and 0 as integers, because the element type
    // decides whether the fraction is dropped.
    EXPECT_EQ(a.get("l", ValueType::arrayOf(ValueType::integer())),
              ArchiveValue(ArchiveValue::Sequence{1, 0}));
    EXPECT_EQ(a.get("s", ValueType::text()), ArchiveValue("x"));
    EXPECT_EQ(a.get("absent", ValueType::integer()), std::nullopt);
    EXPECT_EQ(errorOf([&] { a.get("s", ValueType::reference("Dictionary")); }),
              "不知道怎么办  type= Dictionary");
}

TEST(ArchiveGet, MapsToAndFromRecords) {
    // std::map iterates in key order, so a is written before b although b is listed first here,
    // and the map read back keeps that order.
    std::map<std::string, int> counts = {{"b", 2}, {"a", 1}};
    Archive archive = Archive::dicToArchive(counts);
    EXPECT_EQ(archive.toJson(), R"({"a":1,"b":2})");
    HashMap<std::string, int> back = Archive::archiveToDic<int>(Archive::jsonToArchive(archive.toJson()));
    EXPECT_EQ(back.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(back.Get("b"), 2);
}

TEST(ArchiveGet, ReadsMergeAuthoredEntries) {
    Archive archive;
    // These entries bypass Add, so get has to merge them in before it looks up the key.
    archive.inspectorEntries = std::vector<Entry<std::string, ArchiveValue>>{{"level", "3"}};
    EXPECT_EQ(archive.get<int>("level"), 3);
}

}  // namespace
}  // namespace cg
