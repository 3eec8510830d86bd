#pragma once
// The encoding of every save file: one text stored as an MS-NRBF binary stream whose root is a
// single string record:
//
//   00 | 01 00 00 00 | FF FF FF FF | 01 00 00 00 | 00 00 00 00    stream header (17 bytes)
//   06 | 01 00 00 00 | length | UTF-8 bytes                       string record, object id 1
//   0B                                                            end of message
//
// The length is the byte count of the UTF-8 text as a 7-bit variable-length integer (seven bits
// per byte, lowest first, high bit set on every byte but the last; at most five bytes).
#include <string>
#include <string_view>

namespace cg {

// The file bytes for a text. Throws GameError when the text is not valid UTF-8 or too long.
std::string encodeSaveFile(std::string_view text);

// The text stored in the file bytes. Accepts exactly the stream encodeSaveFile writes and
// throws GameError with the reason for anything else (wrong header or record type, bad
// length prefix, truncation, trailing bytes, text that is not valid UTF-8).
std::string decodeSaveFile(std::string_view bytes);

// The offset of the first byte that is not part of valid UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or text.size() when all of it is valid.
std::size_t firstInvalidUtf8(std::string_view text);

}  // namespace cg
