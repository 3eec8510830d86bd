/*
 * Pins the binary save file format byte by byte, in both directions. The expected files are put
 * together by hand from a header, a string record start, a length prefix, the text and an end
 * byte, so the encoder and decoder are measured against fixed bytes and not just against each
 * other. Malformed variants then change or cut one of those pieces and check the reason given.
 */
#include "persistence/save_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/archive.h"
#include "platform/error.h"

namespace cg {
namespace {

// Appends one char per number, so zero bytes are kept; a string made from a C literal would stop
// at the first of them.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// One type byte and four little-endian 32-bit integers: root id 1, header id -1, then version 1
// and 0, 17 bytes in all.
const std::string kHeader = bytes(
    {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
// Type byte 0x06 and object id 1. The length prefix and the text come straight after.
const std::string kStringRecord = bytes({0x06, 0x01, 0x00, 0x00, 0x00});

// Returns the decoder's message, or a fixed text when the file is accepted, so a wrongly accepted
// file fails the comparison with a readable result.
std::string errorOf(std::string_view file) {
    try {
        decodeSaveFile(file);
    } catch (const GameError& e) {
        return e.what();
    }
    return "(no error)";
}

// 17 header bytes, 5 for the record start, 1 length byte, 2 of text and 1 end byte make 26.
TEST(SaveFile, EmptyRecordIsTheTwentySixListedBytes) {
    const std::string expected =
        bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
               0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 0x7B, 0x7D, 0x0B});
    EXPECT_EQ(encodeSaveFile(Archive().toJson()), expected);
    EXPECT_EQ(decodeSaveFile(expected), "{}");
}

TEST(SaveFile, LengthPrefixIsTheUtf8ByteLength) {
    // Four Chinese characters are twelve UTF-8 bytes.
    const std::string text = R"({"名字":"卡牌"})";
    // Twelve bytes of Chinese text and seven of braces, quotes and colon. A count of characters
    // would give 11.
    ASSERT_EQ(text.size(), 19u);
    std::string file = encodeSaveFile(text);
    EXPECT_EQ(file, kHeader + kStringRecord + bytes({19}) + text + bytes({0x0B}));
    EXPECT_EQ(Archive::jsonToArchive(decodeSaveFile(file)).get<std::string>("名字"), "卡牌");

    // Lengths past 127 take more prefix bytes, lowest seven bits first.
    for (auto [length, prefix] :
         std::vector<std::pair<std::size_t, std::string>>{{127, bytes({0x7F})},
                                                          {128, bytes({0x80, 0x01})},
                                                          {200, bytes({0xC8, 0x01})},
                                                          {16384, bytes({0x80, 0x80, 0x01})}}) {
        // The text around the x's takes 8 bytes, six before and two after, so the whole has
        // exactly the wanted length. For 200 the prefix is 0xC8 0x01: the low seven bits hold 72,
        // the high bit says another byte follows, and 1 * 128 + 72 is 200.
        std::string longText = "{\"k\":\"" + std::string(length - 8, 'x') + "\"}";
        ASSERT_EQ(longText.size(), length);
        std::string encoded = encodeSaveFile(longText);
        EXPECT_EQ(encoded.substr(kHeader.size() + kStringRecord.size(), prefix.size()), prefix) << length;
        EXPECT_EQ(decodeSaveFile(encoded), longText);
    }
}

TEST(SaveFile, MalformedFilesAreRefusedWithTheReason) {
    const std::string good = encodeSaveFile("{}");
    // A correct ending for the cases that damage something before it, so that the damaged part is
    // the only thing to refuse.
    const std::string body = bytes({0x02}) + "{}" + bytes({0x0B});
    struct Case {
        std::string file;
        std::string reason;
    };
    // In the prefix cases, 0x82 alone promises a byte that never comes, and 0x82 0x00 spells 2 in
    // two bytes where one is enough. Four 0xFF bytes and 0x07 make 2147483647, the largest signed
    // 32-bit value; 0x08 in the last place goes past it.
    const std::vector<Case> cases = {
        {"", "the file is empty"},
        {"{}", "the first record has type 0x7B, not a stream header (0x00)"},
        {good.substr(0, 10), "cut short in the stream header (10 of 17 bytes)"},
        {bytes({0x00, 0x01, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0, 0, 0, 0, 0, 0, 0}) + kStringRecord +
             body,
         "the stream header is not root id 1, header id -1, version 1.0"},
        {kHeader, "cut short after the stream header: no string record"},
        {kHeader + bytes({0x11, 0x01, 0, 0, 0}) + body,
         "record type 0x11 where a string record (0x06) must be"},
        {kHeader + bytes({0x06, 0x02, 0, 0, 0}) + body, "the string record's object id is not 1"},
        {kHeader + bytes({0x06, 0x01, 0}), "cut short in the string record's object id"},
        {kHeader + kStringRecord, "cut short in the length prefix"},
        {kHeader + kStringRecord + bytes({0x82}), "cut short in the length prefix"},
        {kHeader + kStringRecord + bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x00}) + "{}" + bytes({0x0B}),
         "the length prefix is longer than five bytes"},
        {kHeader + kStringRecord + bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x08}) + "{}" + bytes({0x0B}),
         "the length prefix is out of range"},
        {kHeader + kStringRecord + bytes({0x82, 0x00}) + "{}" + bytes({0x0B}),
         "the length prefix is not in its shortest form"},
        // A length that claims ~2 GB in a file of a few bytes is refused before anything is allocated.
        {kHeader + kStringRecord + bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}) + "{}" + bytes({0x0B}),
         "the text length 2147483647 is longer than the 3 bytes that follow"},
        {kHeader + kStringRecord + bytes({0x04}) + "{}" + bytes({0x0B}),
         "the text length 4 is longer than the 3 bytes that follow"},
        {good.substr(0, good.size() - 1), "cut short: no end record after the text"},
        {good.substr(0, good.size() - 1) + bytes({0x0C}),
         "record type 0x0C where the end record (0x0B) must be"},
        {good + bytes({0x00}), "1 bytes after the end record"},
        {good + good, "26 bytes after the end record"},
    };
    for (const Case& c : cases) {
        std::string error = errorOf(c.file);
        EXPECT_EQ(error.rfind("save file: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "expected: " << c.reason << "\ngot: " << error;
    }
}

TEST(SaveFile, TextMustBeValidUtf8) {
    // Builds the file by hand because encodeSaveFile throws on invalid text. The length is written
    // as a single byte, which is a valid prefix only for texts under 128 bytes.
    auto fileWith = [](const std::string& text) {
        std::string out = kHeader + kStringRecord + static_cast<char>(text.size()) + text;
        return out + bytes({0x0B});
    };
    for (std::string bad : {
             bytes({0x80}),                    // continuation byte alone
             bytes({0xC0, 0xAF}),              // overlong '/'
             bytes({0xE0, 0x80, 0xAF}),        // overlong
             bytes({0xED, 0xA0, 0x80}),        // surrogate
             bytes({0xF4, 0x90, 0x80, 0x80}),  // above U+10FFFF
             bytes({0xF5, 0x80, 0x80, 0x80}),
             bytes({0xE5, 0x8D}),  // cut short
             bytes({0xFF}),
         }) {
        std::string text = "{\"a\":\"" + bad + "\"}";
        // Six bytes stand before the bad sequence, so its offset counted from zero is 6. The
        // message names where the sequence starts, even when a later byte is the one that breaks
        // it.
        EXPECT_NE(errorOf(fileWith(text)).find("the text is not valid UTF-8 (byte 6 of the text)"),
                  std::string::npos);
        EXPECT_THROW(encodeSaveFile(text), GameError);
    }
    // The edges of the valid ranges: U+007F, U+0080, U+FFFF, U+10000 and U+10FFFF. The decoder
    // accepts them bare, so it checks the encoding and not whether the text is an archive.
    for (std::string good :
         {bytes({0x7F}), bytes({0xC2, 0x80}), bytes({0xEF, 0xBF, 0xBF}), bytes({0xF0, 0x90, 0x80, 0x80}),
          bytes({0xF4, 0x8F, 0xBF, 0xBF}), std::string("卡")}) {
        EXPECT_EQ(decodeSaveFile(fileWith(good)), good);
    }
}

}  // namespace
}  // namespace cg
