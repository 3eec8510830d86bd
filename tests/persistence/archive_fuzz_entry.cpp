/*
 * Checks one byte string twice, first as record text and then as the contents of a save file. The
 * text check reads it with the normal reader, the general path and a reference reader, and
 * compares their records or error messages. An accepted record then has its values read as various
 * types, and is written out and read back if writing accepts it. The file check hands any text it
 * decodes to that same text check, then encodes the raw bytes and decodes them again. A GameError
 * counts as a refusal, while a failed comparison goes to broken(), which ends the process.
 */
#include "persistence/archive_fuzz_entry.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive.h"
#include "persistence/archive_reference_reader.h"
#include "persistence/save_file.h"
#include "platform/error.h"

namespace cg::fuzz {
namespace {

// The length is passed along with the pointer because a string_view need not end in a zero byte.
[[noreturn]] void broken(const char* property, std::string_view detail = {}) {
    std::fprintf(stderr, "archive fuzz: %s\n%.*s\n", property, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// A missing archive means the text was refused, and error then holds the message. After a success
// error stays empty.
struct ReadResult {
    std::optional<Archive> archive;
    std::string error;
};

// Only GameError becomes a result. Any other exception passes through, so it can't be mistaken for
// an ordinary refusal.
template <typename Read>
ReadResult attempt(Read read) {
    ReadResult result;
    try {
        result.archive = read();
    } catch (const GameError& e) {
        result.error = e.what();
    }
    return result;
}

// Every typed read of every value, anywhere in the record: a GameError or a value, nothing else.
void readEverything(const Archive& archive) {
    for (const auto& entry : archive.entries()) {
        const std::string& key = entry.key();
        // Each read has its own try block, so a type the value refuses does not skip the reads
        // after it.
        try {
            (void)archive.get<int>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<bool>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<float>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<double>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<std::string>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<Vec2i>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<std::vector<int>>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get<std::vector<Archive>>(key);
        } catch (const GameError&) {
        }
        try {
            (void)archive.get(key, ValueType::listOf(ValueType::truth()));
        } catch (const GameError&) {
        }
        if (entry.value.isArchive()) readEverything(entry.value.archive());
    }
}

void checkText(std::string_view text) {
    ReadResult fast = attempt([&] { return Archive::jsonToArchive(text); });
    ReadResult slow = attempt([&] { return reference::jsonToArchive(std::string(text)); });
    // Reading into a record that already holds an entry takes the reader's general path, which
    // jsonToArchive only takes for texts the plain grammatical reading does not accept. No text
    // can hold the key '"', so the entry never collides.
    ReadResult general = attempt([&] {
        Archive archive;
        archive.Add("\"", "held before");
        archive.addByJson(text);
        // Taken out again so that the comparison sees only what the text brought in. If addByJson
        // throws, the half-filled record is dropped with the lambda.
        archive.Remove("\"");
        return archive;
    });
    // Success is compared first, so that the next check can read both archives once it knows that
    // one of them is there.
    if (general.archive.has_value() != slow.archive.has_value())
        broken("the general reader and the reference reader disagree on success", general.error + slow.error);
    if (general.archive ? !(*general.archive == *slow.archive) : general.error != slow.error)
        broken("the general reader and the reference reader disagree", general.error + "\n" + slow.error);
    if (fast.archive.has_value() != slow.archive.has_value())
        broken("the reader and the reference reader disagree on success", fast.error + slow.error);
    if (!fast.archive) {
        if (fast.error != slow.error)
            broken("the two readers give different errors", fast.error + "\n" + slow.error);
    } else {
        if (!(*fast.archive == *slow.archive)) broken("the two readers give different records", text);
        readEverything(*fast.archive);
        // Stays empty when writing is refused, and the round trip is then skipped.
        std::optional<std::string> written;
        try {
            written = fast.archive->toJson();
        } catch (const GameError&) {
            // Read-back texts may hold characters that writing refuses (a quoted "a,b").
        }
        if (written) {
            ReadResult again = attempt([&] { return Archive::jsonToArchive(*written); });
            if (!again.archive) broken("a written record does not read back", again.error);
            if (!(*again.archive == *fast.archive)) broken("a written record reads back different", *written);
            // The second writing is compared as text, which also catches differences that record
            // equality might not see.
            if (again.archive->toJson() != *written) broken("writing is not stable", *written);
        }
    }
    try {
        (void)Archive::discernValueJson(text);
    } catch (const GameError&) {
    }
    try {
        (void)Archive::valueJsonToObject(text);
    } catch (const GameError&) {
    }
}

void checkFile(std::string_view bytes) {
    std::optional<std::string> text;
    try {
        text = decodeSaveFile(bytes);
    } catch (const GameError&) {
    }
    if (text) {
        // Decoding must accept only the exact bytes the encoder makes. If two different files
        // decoded to the same text, at least one of them would fail here.
        if (encodeSaveFile(*text) != bytes) broken("an accepted file is not the encoding of its text");
        checkText(*text);
    }
    // Now the same input plays the plain text, whether or not it decoded as a file above.
    std::optional<std::string> encoded;
    try {
        encoded = encodeSaveFile(bytes);
    } catch (const GameError&) {
        // A result equal to the size means no invalid byte was found, so the encoder had no ground
        // to refuse. Otherwise the refusal is right and there is nothing to decode.
        if (firstInvalidUtf8(bytes) == bytes.size()) broken("valid UTF-8 refused by the encoder");
        return;
    }
    // Not inside a try block: a GameError while decoding the encoder's own output leaves the
    // function as a failure.
    if (decodeSaveFile(*encoded) != bytes) broken("an encoded text does not decode back");
}

}  // namespace

// The view points into the caller's buffer without copying, so the data must stay valid during the
// call.
int archiveFuzzOne(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    checkText(input);
    checkFile(input);
    return 0;
}

}  // namespace cg::fuzz
