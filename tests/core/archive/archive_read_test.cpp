/*
 * Checks the reader of the archive text format, a strict JSON-like grammar in which bare scalars
 * become texts and white space outside quotes is refused. Whole texts go through jsonToArchive or
 * addByJson, single values through discernValueJson, which finds where the first value ends, and
 * valueJsonToObject, which must use up its input. Errors are compared by their complete message,
 * which often carries the unread rest of the text and so also fixes where reading stopped. The
 * remaining tests hold the nesting limit and the reading of a large text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/archive.h"
#include "platform/error.h"
#include "support/error_text.h"

namespace cg {
namespace {

using test::errorOf;

TEST(ArchiveRead, TextsReadAndWriteBackUnchanged) {
    // Scalars are quoted in all of these texts. A bare one would be read as a text and written
    // back with quotes, so it could not survive the round trip unchanged.
    for (std::string text : {
             R"({})",
             R"({"a":[]})",
             R"({"":""})",
             R"({"a":[{"a":"1"},{"a":"2"}]})",
             R"({"a":{"b":{"c":[[],[[]],["x"]]}},"d":"e"})",
             R"({"名字":"卡牌","列表":["一","二"],"空":{}})",
             R"({"k,e:y":"keys may hold commas and colons"})",
             R"({"a b":"quoted texts may hold spaces"})",
         }) {
        EXPECT_EQ(Archive::jsonToArchive(text).toJson(), text);
    }
}

TEST(ArchiveRead, ValuesReadBackAsTextsRecordsAndSequences) {
    Archive a =
        Archive::jsonToArchive(R"({"t":True,"n":[1,-2.5,x],"e":"","s":[{"a":"1"},{"a":"2"}],"last":7})");
    EXPECT_EQ(a.Get("t"), ArchiveValue("True"));
    // Bare scalars are not interpreted while reading: -2.5 and x are kept alike as texts, and
    // conversion to a number waits until a caller asks for one.
    EXPECT_EQ(a.Get("n"), ArchiveValue(ArchiveValue::Sequence{"1", "-2.5", "x"}));
    EXPECT_EQ(a.Get("e"), ArchiveValue(""));
    ASSERT_TRUE(a.Get("s").isSequence());
    ASSERT_EQ(a.Get("s").sequence().size(), 2u);
    EXPECT_EQ(a.Get("s").sequence()[1].archive().Get("a"), ArchiveValue("2"));
    EXPECT_EQ(a.Get("last"), ArchiveValue("7"));  // a bare scalar ends at the final '}'
    // A bare scalar may hold quotes and opening brackets; only ',', '}' and ']' end it.
    EXPECT_EQ(Archive::jsonToArchive(R"({"a":x"{[y})").Get("a"), ArchiveValue(R"(x"{[y)"));
}

TEST(ArchiveRead, MalformedTextsAreRefusedWithTheirMessage) {
    struct Case {
        std::string text;
        std::string message;
    };
    // The first and last characters are checked before anything else, so a text that is cut off
    // inside a key, such as the one ending after the letter a, reports the missing closing brace
    // and not the open quote.
    const std::vector<Case> cases = {
        {"", "必须以{开头"},
        {" {}", "必须以{开头"},
        {"[]", "必须以{开头"},
        {"{}\n", "必须以}结尾"},
        {"{", "必须以}结尾"},
        {R"({"a":"1")", "必须以}结尾"},
        // unclosed quote, record or sequence: the missing closer and the rest of the text
        {R"({"a":"1})", R"(没有" ,json=  "1})"},
        {R"({"a)", "必须以}结尾"},
        {R"({"a})", R"(没有" ,json=  "a})"},
        {R"({"a":[1,2})", R"(没有] ,json=  [1,2})"},
        {R"({"a":[{"b":"1"]})", R"(没有} ,json=  {"b":"1"])"},
        // a nested record closes at the first '}' that balances its braces, quotes or not
        {R"({"n":{"a}":"1"}})", R"(没有" ,json=  "a})"},
        // grammar only partly followed
        {R"({ "a":"1"})", R"(没有" ,json=   "a":"1"})"},
        {R"({"a" :"1"})", R"(没有: ,json=   :"1"})"},
        {R"({"a""1"})", R"(没有: ,json=  "1"})"},
        {R"({"a":"1" ,"b":"2"})", R"(没有, ,json=   ,"b":"2"})"},
        {R"({"a":"1"}})", R"(没有, ,json=  }})"},
        {R"({"a":"1"]})", R"(没有, ,json=  ]})"},
        {R"({"a":"1",})", R"(没有" ,json=  })"},
        {R"({"a":{"b":"1"})", R"(没有} ,json=  {"a":{"b":"1"})"},
        {R"({"a":[1}2]})", R"(没有, ,json=  }2])"},
        // a value position with no value
        {R"({"a":})", "没有值 ,json=  }"},
        {R"({"a":,"b":"1"})", R"(没有值 ,json=  ,"b":"1"})"},
        {R"({"a":[1,]})", "没有值 ,json=  ]"},
        {R"({"a":[,1]})", "没有值 ,json=  ,1]"},
        {R"({"a":"1","a":"2"})", "重复的key  key=a"},
        // white space outside a quoted text
        {R"({"a": "b"})", R"(不能有空白字符 ,json=   "b"})"},
        {R"({"a":1 })", "不能有空白字符 ,json=  1 }"},
        {R"({"a":[1, 2]})", "不能有空白字符 ,json=   2]"},
        {"{\"a\":\n1}", "不能有空白字符 ,json=  \n1}"},
        {"{\"a\":{\"b\":\t\"1\"}}", "不能有空白字符 ,json=  \t\"1\"}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf([&] { Archive::jsonToArchive(c.text); }), c.message) << c.text;
}

TEST(ArchiveRead, NestingIsLimited) {
    // Builds a text with the given number of levels, odd ones being records and even ones
    // sequences, around an innermost empty record that counts as a level. For depth 3 the result
    // is {"a":[{}]}. The closers are added in reverse order so that they match the openers.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 1; i < depth; ++i) text += i % 2 ? R"({"a":)" : "[";
        text += "{}";
        for (int i = depth - 1; i >= 1; --i) text += i % 2 ? "}" : "]";
        return text;
    };
    // The limit is inclusive: 512 levels are read and the 513th is refused with an error.
    EXPECT_NO_THROW(Archive::jsonToArchive(nested(512)));
    EXPECT_EQ(errorOf([&] { Archive::jsonToArchive(nested(513)); }), "嵌套超过512层");
}

TEST(ArchiveRead, AddByJsonAddsToWhatTheRecordHoldsAndKeepsWhatWasReadBeforeAnError) {
    Archive archive;
    archive.Add("kept", "0");
    archive.addByJson(R"({"a":"1"})");
    EXPECT_EQ(archive.Keys(), (std::vector<std::string>{"kept", "a"}));
    // Entries are added as they are read, with no rollback: b is in the record before the repeated
    // a throws, and a keeps its first value 1.
    EXPECT_EQ(errorOf([&] { archive.addByJson(R"({"b":"2","a":"3"})"); }), "重复的key  key=a");
    EXPECT_EQ(archive.Keys(), (std::vector<std::string>{"kept", "a", "b"}));
    EXPECT_EQ(archive.Get("a"), ArchiveValue("1"));

    Archive partial;
    // The sequence fails before it is complete, so y is not added at all, while x, read earlier,
    // stays.
    EXPECT_EQ(errorOf([&] { partial.addByJson(R"({"x":"1","y":[2,]})"); }), "没有值 ,json=  ]");
    EXPECT_EQ(partial.Keys(), std::vector<std::string>{"x"});
}

TEST(ArchiveRead, DiscernValueJsonDelimitsTheFirstValue) {
    EXPECT_EQ(Archive::discernValueJson(R"("ab",x)"), R"("ab")");
    EXPECT_EQ(Archive::discernValueJson(R"([1,[2]],3)"), R"([1,[2]])");
    EXPECT_EQ(Archive::discernValueJson(R"({"a":{}}])"), R"({"a":{}})");
    EXPECT_EQ(Archive::discernValueJson("abc}"), "abc");
    EXPECT_EQ(Archive::discernValueJson("7]"), "7");
    // A bare value has no closer of its own, so a comma, brace or bracket must follow it. Without
    // one its end cannot be told and the call throws.
    EXPECT_EQ(errorOf([] { Archive::discernValueJson("abc"); }), "你这json不对啊，没有,}]    json=abc");
    EXPECT_EQ(errorOf([] { Archive::discernValueJson("[1,2"); }), "没有] ,json=  [1,2");
    EXPECT_EQ(errorOf([] { Archive::discernValueJson(R"("ab)"); }), R"(没有" ,json=  "ab)");
}

TEST(ArchiveRead, ValueJsonToObjectReadsExactlyOneValue) {
    EXPECT_EQ(Archive::valueJsonToObject("[]"), ArchiveValue(ArchiveValue::Sequence{}));
    EXPECT_EQ(Archive::valueJsonToObject(R"("")"), ArchiveValue(""));
    // Here the end of the input may end a bare value, unlike in discernValueJson, because the text
    // is expected to hold one value and nothing else.
    EXPECT_EQ(Archive::valueJsonToObject("12.5"), ArchiveValue("12.5"));
    EXPECT_EQ(Archive::valueJsonToObject(R"([{"a":"1"},{"a":"2"}])").sequence().size(), 2u);
    EXPECT_TRUE(Archive::valueJsonToObject(R"({"a":"1"})").isArchive());
    EXPECT_EQ(errorOf([] { Archive::valueJsonToObject("[1]x"); }), "多余的字符 ,json=  x");
    EXPECT_EQ(errorOf([] { Archive::valueJsonToObject("1,2"); }), "多余的字符 ,json=  ,2");
    EXPECT_EQ(errorOf([] { Archive::valueJsonToObject(""); }), "没有值 ,json=  ");
    EXPECT_EQ(errorOf([] { Archive::valueJsonToObject(" 1"); }), "不能有空白字符 ,json=   1");
}

TEST(ArchiveRead, ReadsALargeTextInOnePass) {
    // 20 000 records in one sequence and 3 000 levels of keys: linear, not quadratic.
    std::string text = R"({"list":[)";
    for (int i = 0; i < 20000; ++i) text += R"({"i":")" + std::to_string(i) + R"("},)";
    // The loop leaves a comma after the last record. Overwriting it with the bracket closes the
    // sequence without a trailing comma, which the reader would refuse.
    text.back() = ']';
    for (int i = 0; i < 3000; ++i) text += ",\"k" + std::to_string(i) + "\":\"v\"";
    text += '}';
    Archive archive = Archive::jsonToArchive(text);
    // The count is the list itself plus the 3000 keys from k0 to k2999.
    EXPECT_EQ(archive.Count(), 3001);
    EXPECT_EQ(archive.Get("list").sequence().back().archive().Get("i"), ArchiveValue("19999"));
    EXPECT_EQ(archive.toJson(), text);

    // A bracket in the first key sends the whole text down the general path: the same record.
    Archive general = Archive::jsonToArchive(R"({"{":"",)" + text.substr(1));
    // The original opening brace was cut off by substr(1), since the new prefix brings its own.
    // With the extra key removed, both ways of reading must give equal records.
    EXPECT_TRUE(general.Remove("{"));
    EXPECT_EQ(general, archive);
}

}  // namespace
}  // namespace cg
