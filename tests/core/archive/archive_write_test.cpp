/*
 * Checks how archives are turned into text and that what is written can be read again. Records are
 * filled through Add or inspectorEntries, written by toJson or valueToJson, and compared with the
 * exact text; several are then parsed back to compare values. Texts are written in quotes, numbers
 * and truth values bare. The format has no escapes, so the writer refuses values and keys that the
 * reader could not take apart again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/archive.h"
#include "platform/enums.h"
#include "platform/error.h"
#include "support/error_text.h"

namespace cg {
namespace {

enum class Side { Left, Right };

using test::errorOf;

// Holds one value of each main shape: a text, a truth value, a position that becomes a nested
// record, and an empty sequence.
Archive workedExample() {
    Archive archive;
    archive.Add("gameObjectName", "Floor");
    archive.Add("activeSelf", true);
    archive.Add("gridPosition", Vec2i{2, 0});
    archive.Add("Abilities", std::vector<ArchiveValue>{});
    return archive;
}

TEST(ArchiveWrite, WorkedExampleWritesAndReadsBack) {
    const std::string text =
        R"({"gameObjectName":"Floor","activeSelf":True,"gridPosition":{"m_X":"2","m_Y":"0"},"Abilities":[]})";
    EXPECT_EQ(workedExample().toJson(), text);

    Archive read = Archive::jsonToArchive(text);
    EXPECT_EQ(read.Keys(),
              (std::vector<std::string>{"gameObjectName", "activeSelf", "gridPosition", "Abilities"}));
    EXPECT_EQ(read.Get("gameObjectName"), ArchiveValue("Floor"));
    EXPECT_EQ(read.Get("activeSelf"), ArchiveValue("True"));  // a bare scalar reads back as a text
    ASSERT_TRUE(read.Get("gridPosition").isArchive());
    EXPECT_EQ(read.Get("gridPosition").archive().Get("m_X"), ArchiveValue("2"));
    EXPECT_EQ(read.Get("gridPosition").archive().Get("m_Y"), ArchiveValue("0"));
    EXPECT_EQ(read.Get("Abilities"), ArchiveValue(ArchiveValue::Sequence{}));
    EXPECT_EQ(read.get<bool>("activeSelf"), true);
    EXPECT_EQ(read.get<Vec2i>("gridPosition"), (Vec2i{2, 0}));
    // Written again, the scalar that was bare is now a quoted text.
    EXPECT_EQ(
        read.toJson(),
        R"({"gameObjectName":"Floor","activeSelf":"True","gridPosition":{"m_X":"2","m_Y":"0"},"Abilities":[]})");
}

TEST(ArchiveWrite, ValuesWriteAsTheFormatSays) {
    struct Case {
        ArchiveValue value;
        std::string text;
    };
    Archive nested;
    nested.Add("a", "1");
    // Floats are written with the digits their own type needs, so 0.1f gives 0.1 and not the
    // longer decimal that the same value has as a double.
    std::vector<Case> cases = {
        {ArchiveValue(""), R"("")"},
        {ArchiveValue("卡牌 战棋"), R"("卡牌 战棋")"},
        {ArchiveValue(-42), "-42"},
        {ArchiveValue(1234567890123LL), "1234567890123"},
        {ArchiveValue(false), "False"},
        {ArchiveValue(0.5), "0.5"},
        {ArchiveValue(0.1f), "0.1"},
        {ArchiveValue(1e21), "1e+21"},
        {ArchiveValue(Archive()), "{}"},
        {ArchiveValue(ArchiveValue::Sequence{}), "[]"},
        {ArchiveValue(std::vector<int>{1, 2, 3}), "[1,2,3]"},
        {ArchiveValue(std::vector<ArchiveValue>{nested, nested}), R"([{"a":"1"},{"a":"1"}])"},
        {ArchiveValue(ArchiveValue::Sequence{ArchiveValue(ArchiveValue::Sequence{}), "x", 3}),
         R"([[],"x",3])"},
    };
    for (const Case& c : cases) EXPECT_EQ(Archive::valueToJson(c.value), c.text);

    Archive empty;
    EXPECT_EQ(empty.toJson(), "{}");
    Archive emptyKey;
    // An empty key is a key like others and must survive writing and reading.
    emptyKey.Add("", "");
    EXPECT_EQ(emptyKey.toJson(), R"({"":""})");
    EXPECT_EQ(Archive::jsonToArchive(emptyKey.toJson()), emptyKey);
}

TEST(ArchiveWrite, NumbersReadBackToTheSameValue) {
    // These values include one with no finite binary or decimal form, a third, and very large and
    // small exponents, so too few written digits would show up as an inequality.
    for (double d : {0.1, -2.5e-300, 1.0 / 3.0, 123456789.125, 1e300}) {
        Archive archive;
        archive.Add("d", d);
        EXPECT_EQ(Archive::jsonToArchive(archive.toJson()).get<double>("d"), d) << archive.toJson();
    }
    // The last two lie near the largest float and at the smallest normal one, where rounding in
    // the text could overflow or lose precision.
    for (float f : {0.1f, 3.4e38f, -1.17549435e-38f}) {
        Archive archive;
        archive.Add("f", f);
        EXPECT_EQ(Archive::jsonToArchive(archive.toJson()).get<float>("f"), f) << archive.toJson();
    }
}

TEST(ArchiveWrite, WritesAuthoredEntriesToo) {
    Archive archive;
    archive.inspectorEntries = std::vector<Entry<std::string, ArchiveValue>>{{"authored", "1"}};
    // The added entry is written first although the authored one was set earlier, so authored
    // entries are merged in behind those already held.
    archive.Add("added", "2");
    EXPECT_EQ(archive.toJson(), R"({"added":"2","authored":"1"})");
}

TEST(ArchiveWrite, RefusesWhatCannotBeReadBack) {
    // Adding and writing both happen inside errorOf, so the message is caught whichever of the two
    // steps throws.
    auto write = [](ArchiveValue value) {
        return errorOf([&] {
            Archive archive;
            archive.Add("k", std::move(value));
            archive.toJson();
        });
    };
    EXPECT_EQ(write(ArchiveValue()), "为什么这里有null?");
    EXPECT_EQ(write(ArchiveValue(Side::Right)), "不支持枚举");
    EXPECT_EQ(write(ArchiveValue::foreign("Dictionary`2")),
              "引用类型只能是Archive、List、数组和string类型 ,类型是Dictionary`2");
    // A comma inside a value is refused even though the value is written in quotes.
    for (std::string text : {"a,b", "{", "x}", "[1", "]", "say \"hi\""})
        EXPECT_EQ(write(ArchiveValue(text)), "暂不支持string含有, {}[]\",  string=" + text);
    // Inside a sequence or a nested record the same.
    EXPECT_EQ(write(ArchiveValue(ArchiveValue::Sequence{"ok", ArchiveValue()})), "为什么这里有null?");
    Archive nested;
    nested.Add("n", "1,2");
    EXPECT_EQ(write(ArchiveValue(nested)), "暂不支持string含有, {}[]\",  string=1,2");

    // Keys: a quote or a bracket would make the text unreadable.
    for (std::string key : {"a\"b", "a}", "[x"}) {
        // Keys are less strict than values: a comma is not among the refused characters, and the
        // reading tests write the key k,e:y back unchanged.
        Archive archive;
        archive.Add(key, "v");
        EXPECT_EQ(errorOf([&] { archive.toJson(); }), "暂不支持key含有{}[]\",  key=" + key);
    }
}

}  // namespace
}  // namespace cg
