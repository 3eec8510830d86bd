/*
 * Wraps one UTF-8 text in a fixed binary frame and unwraps it again. The frame is a constant
 * header, a string record with a constant object id, a variable-length byte count, the text and an
 * end byte. Encoding and decoding share the constants and the UTF-8 check, so whatever the encoder
 * produces the decoder accepts. The decoder walks forward with one position and refuses any
 * deviation, including bytes left over at the end, rather than returning a partial text.
 */
#include "persistence/save_file.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "platform/error.h"

namespace cg {
namespace {

// Written and compared byte for byte, so changing any value here makes existing save files
// unreadable.
constexpr std::array<unsigned char, 17> kStreamHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                                         0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr unsigned char kStringRecord = 0x06;
constexpr std::array<unsigned char, 4> kObjectId = {0x01, 0x00, 0x00, 0x00};
constexpr unsigned char kMessageEnd = 0x0B;
// Seven bits per byte: four bytes hold 28 bits, so the 31 bits of the largest permitted length
// need a fifth.
constexpr std::size_t kMaxLengthBytes = 5;

[[noreturn]] void refuse(const std::string& reason) {
    throw GameError("save file: " + reason);
}

// Plain char may be signed, in which case a byte such as 0xE4 would be negative and fail the range
// comparisons; hence the cast.
unsigned char byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

}  // namespace

// Returns the offset of the first byte of the first malformed sequence, or text.size() when there
// is none, so callers compare the result with the size. An empty text is valid.
std::size_t firstInvalidUtf8(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        unsigned char c = byteAt(text, i);
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t extra = 0;
        // Only the second byte can have a narrowed range, depending on the lead byte; later ones
        // always span 0x80 to 0xBF.
        unsigned char low = 0x80;  // allowed range of the second byte
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0) low = 0x90;   // no overlong forms
            if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        } else {
            // Reached by a continuation byte without a lead, by 0xC0 and 0xC1, which could only
            // start overlong forms, and by 0xF5 and above.
            return i;
        }
        // The sequence needs extra + 1 bytes. With 0xE4 0xB8 at the end of the text, n - i is 2
        // and extra is 2, so it is cut short; this check also keeps the reads below in bounds.
        if (n - i <= extra) return i;
        unsigned char second = byteAt(text, i + 1);
        if (second < low || second > high) return i;
        for (std::size_t k = 2; k <= extra; ++k) {
            unsigned char next = byteAt(text, i + k);
            if (next < 0x80 || next > 0xBF) return i;
        }
        i += extra + 1;
    }
    return n;
}

std::string encodeSaveFile(std::string_view text) {
    if (std::size_t bad = firstInvalidUtf8(text); bad != text.size())
        throw GameError(fmt::format("save file: the text is not valid UTF-8 (byte {})", bad));
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw GameError("save file: the text is too long");
    std::string out;
    out.reserve(kStreamHeader.size() + 1 + kObjectId.size() + kMaxLengthBytes + text.size() + 1);
    for (unsigned char b : kStreamHeader) out += static_cast<char>(b);
    out += static_cast<char>(kStringRecord);
    for (unsigned char b : kObjectId) out += static_cast<char>(b);
    std::uint32_t length = static_cast<std::uint32_t>(text.size());
    // Low seven bits first, with the high bit meaning that more follow. A length of 300 is written
    // as 0xAC 0x02: 300 & 0x7F is 0x2C, plus 0x80, then 300 >> 7 is 2. A length of 0 skips the
    // loop and becomes a single zero byte.
    while (length >= 0x80) {
        out += static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    out += static_cast<char>(length);
    out += text;
    out += static_cast<char>(kMessageEnd);
    return out;
}

std::string decodeSaveFile(std::string_view bytes) {
    const std::size_t n = bytes.size();
    if (n == 0) refuse("the file is empty");
    // Tested before the header's length, so a short file of another kind is reported by its type
    // and not as cut short.
    if (byteAt(bytes, 0) != kStreamHeader[0])
        refuse(
            fmt::format("the first record has type 0x{:02X}, not a stream header (0x00)", byteAt(bytes, 0)));
    if (n < kStreamHeader.size())
        refuse(fmt::format("cut short in the stream header ({} of {} bytes)", n, kStreamHeader.size()));
    for (std::size_t i = 1; i < kStreamHeader.size(); ++i)
        if (byteAt(bytes, i) != kStreamHeader[i])
            refuse("the stream header is not root id 1, header id -1, version 1.0");
    std::size_t p = kStreamHeader.size();

    if (p == n) refuse("cut short after the stream header: no string record");
    if (byteAt(bytes, p) != kStringRecord)
        refuse(fmt::format("record type 0x{:02X} where a string record (0x06) must be", byteAt(bytes, p)));
    ++p;
    if (n - p < kObjectId.size()) refuse("cut short in the string record's object id");
    for (std::size_t i = 0; i < kObjectId.size(); ++i)
        if (byteAt(bytes, p + i) != kObjectId[i]) refuse("the string record's object id is not 1");
    p += kObjectId.size();

    // The 7-bit length prefix: at most five bytes, the fifth holding the top bits of a
    // non-negative 32-bit count, and no needless trailing zero group.
    std::uint64_t length = 0;
    std::size_t prefixBytes = 0;
    for (;;) {
        if (prefixBytes == kMaxLengthBytes) refuse("the length prefix is longer than five bytes");
        if (p == n) refuse("cut short in the length prefix");
        unsigned char b = byteAt(bytes, p++);
        // Reverses the encoder's split: 0xAC 0x02 gives 0x2C + (2 << 7) = 44 + 256 = 300. Five
        // groups can carry 35 bits, which is why the sum is 64 bits wide and its range is checked
        // after the loop.
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * prefixBytes);
        ++prefixBytes;
        if ((b & 0x80) == 0) {
            // A final zero group adds nothing, so 0x80 0x00 would be a second spelling of 0. A
            // lone zero byte is the valid length of an empty text.
            if (b == 0 && prefixBytes > 1) refuse("the length prefix is not in its shortest form");
            break;
        }
    }
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        refuse("the length prefix is out of range");
    // p never exceeds n here, so the subtraction cannot wrap. Without this check substr would
    // quietly return a shorter text.
    if (length > n - p)
        refuse(fmt::format("the text length {} is longer than the {} bytes that follow", length, n - p));
    std::string_view text = bytes.substr(p, static_cast<std::size_t>(length));
    p += text.size();

    if (p == n) refuse("cut short: no end record after the text");
    if (byteAt(bytes, p) != kMessageEnd)
        refuse(fmt::format("record type 0x{:02X} where the end record (0x0B) must be", byteAt(bytes, p)));
    ++p;
    if (p != n) refuse(fmt::format("{} bytes after the end record", n - p));
    // Checked last, once the frame is known to be complete; the reported offset counts from the
    // start of the text, not of the file.
    if (std::size_t bad = firstInvalidUtf8(text); bad != text.size())
        refuse(fmt::format("the text is not valid UTF-8 (byte {} of the text)", bad));
    return std::string(text);
}

}  // namespace cg
