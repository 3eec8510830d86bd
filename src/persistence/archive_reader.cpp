// Reading the archive text. One cursor walks the text once. Where a record or sequence ends is
// decided as the format defines it: by counting only the brackets of its own kind (a '{' is
// closed by the '}' that balances the braces after it, whatever quotes or '[' lie between).
// Those matches are found for the whole text in one pass beforehand, so nested values are
// never scanned again and reading stays linear.
//
// The text must follow the grammar exactly: a missing quote, ':' or ',', an empty value, a
// repeated key or trailing characters are errors, never a silently different record.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/archive.h"
#include "persistence/archive_messages.h"
#include "platform/error.h"

namespace cg {
namespace {
namespace msg = archive_messages;

constexpr int kMaxDepth = 512;
constexpr std::size_t npos = std::string_view::npos;
constexpr std::uint32_t kUnmatched = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void missing(std::string_view what, std::string_view rest) {
    std::string message(msg::kMissing);
    message += what;
    message += msg::kMissingJson;
    message += rest;
    throw GameError(message);
}

class TextReader {
  public:
    explicit TextReader(std::string_view text) : t_(text) {
        if (text.size() >= kUnmatched) throw GameError("archive text too long");
        matchBrackets();
    }

    // t_[begin] is '{' and t_[end - 1] is '}'.
    void parseRecord(Archive& into, std::size_t begin, std::size_t end, int depth) {
        if (depth > kMaxDepth) tooDeep();
        if (end - begin == 2) return;
        std::size_t p = begin + 1;
        for (;;) {
            if (t_[p] != '"') missing("\"", rest(p, end));
            std::size_t q = find('"', p + 1, end);
            if (q == npos) missing("\"", rest(p, end));
            // q < end - 1 because t_[end - 1] is '}'.
            if (t_[q + 1] != ':') missing(":", rest(q + 1, end));
            std::size_t v = q + 2;  // t_[q + 1] is ':' and not the final '}', so v < end
            std::size_t ve = discern(v, end);
            ArchiveValue value = convert(v, ve, depth);
            std::string key(t_.substr(p + 1, q - p - 1));
            if (!into.tryAdd(std::move(key), std::move(value)))
                throw GameError(std::string(msg::kRepeatedKey) + std::string(t_.substr(p + 1, q - p - 1)));
            if (ve == end - 1) return;
            if (ve >= end) missing("}", rest(begin, end));
            if (t_[ve] != ',') missing(",", rest(ve, end));
            p = ve + 1;
        }
    }

    // t_[begin] is '[' and t_[end - 1] is ']'.
    ArchiveValue::Sequence parseSequence(std::size_t begin, std::size_t end, int depth) {
        if (depth > kMaxDepth) tooDeep();
        ArchiveValue::Sequence sequence;
        if (end - begin == 2) return sequence;
        std::size_t p = begin + 1;
        for (;;) {
            std::size_t ve = discern(p, end);
            sequence.push_back(convert(p, ve, depth));
            if (ve == end - 1) return sequence;
            if (ve >= end) missing("]", rest(begin, end));
            if (t_[ve] != ',') missing(",", rest(ve, end));
            p = ve + 1;
        }
    }

    // The end (exclusive) of the value that starts at pos, looked for before end.
    std::size_t discern(std::size_t pos, std::size_t end) {
        if (pos >= end) missing(msg::kValue, "");
        switch (t_[pos]) {
            case '"': {
                std::size_t q = find('"', pos + 1, end);
                if (q == npos) missing("\"", rest(pos, end));
                return q + 1;
            }
            case '{': {
                std::uint32_t close = closerOf(pos);
                if (close == kUnmatched || close >= end) missing("}", rest(pos, end));
                return close + 1;
            }
            case '[': {
                std::uint32_t close = closerOf(pos);
                if (close == kUnmatched || close >= end) missing("]", rest(pos, end));
                return close + 1;
            }
            default: {
                std::size_t j = pos;
                while (j < end && t_[j] != ',' && t_[j] != '}' && t_[j] != ']') ++j;
                if (j == end) throw GameError(std::string(msg::kNoTerminator) + std::string(rest(pos, end)));
                if (j == pos) missing(msg::kValue, rest(pos, end));
                return j;
            }
        }
    }

    // The value of the value text [begin, end), delimited by discern.
    ArchiveValue convert(std::size_t begin, std::size_t end, int depth) {
        switch (t_[begin]) {
            case '{': {
                Archive archive;
                parseRecord(archive, begin, end, depth + 1);
                return ArchiveValue(std::move(archive));
            }
            case '[':
                return ArchiveValue(parseSequence(begin, end, depth + 1));
            case '"':
                return ArchiveValue(t_.substr(begin + 1, end - begin - 2));
            default:
                return ArchiveValue(t_.substr(begin, end - begin));
        }
    }

  private:
    std::string_view t_;
    // The position of the closer of the n-th '{' (or '[') of the text, kUnmatched when it has none.
    std::vector<std::uint32_t> braceClose_;
    std::vector<std::uint32_t> bracketClose_;
    // How many '{' and '[' lie before counted_; the cursor only moves forward.
    std::size_t counted_ = 0;
    std::uint32_t braces_ = 0;
    std::uint32_t brackets_ = 0;

    void matchBrackets() {
        std::vector<std::uint32_t> openBraces;
        std::vector<std::uint32_t> openBrackets;
        for (std::size_t i = 0; i < t_.size(); ++i) {
            switch (t_[i]) {
                case '{':
                    openBraces.push_back(static_cast<std::uint32_t>(braceClose_.size()));
                    braceClose_.push_back(kUnmatched);
                    break;
                case '}':
                    if (!openBraces.empty()) {
                        braceClose_[openBraces.back()] = static_cast<std::uint32_t>(i);
                        openBraces.pop_back();
                    }
                    break;
                case '[':
                    openBrackets.push_back(static_cast<std::uint32_t>(bracketClose_.size()));
                    bracketClose_.push_back(kUnmatched);
                    break;
                case ']':
                    if (!openBrackets.empty()) {
                        bracketClose_[openBrackets.back()] = static_cast<std::uint32_t>(i);
                        openBrackets.pop_back();
                    }
                    break;
                default:
                    break;
            }
        }
    }

    // The closer of the '{' or '[' at pos. Positions asked for never decrease.
    std::uint32_t closerOf(std::size_t pos) {
        for (; counted_ < pos; ++counted_) {
            if (t_[counted_] == '{')
                ++braces_;
            else if (t_[counted_] == '[')
                ++brackets_;
        }
        return t_[pos] == '{' ? braceClose_[braces_] : bracketClose_[brackets_];
    }

    std::size_t find(char c, std::size_t from, std::size_t end) const {
        if (from >= end) return npos;
        const void* hit = std::memchr(t_.data() + from, c, end - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - t_.data()) : npos;
    }

    std::string_view rest(std::size_t from, std::size_t end) const { return t_.substr(from, end - from); }

    [[noreturn]] static void tooDeep() {
        throw GameError(std::string(msg::kTooDeep) + std::to_string(kMaxDepth) +
                        std::string(msg::kTooDeepEnd));
    }
};

[[noreturn]] void extraText(std::string_view rest) {
    throw GameError(std::string(msg::kExtraText) + std::string(rest));
}

}  // namespace

Archive Archive::jsonToArchive(std::string_view json) {
    Archive archive;
    archive.addByJson(json);
    return archive;
}

void Archive::addByJson(std::string_view json) {
    if (json.empty() || json.front() != '{') throw GameError(std::string(msg::kMustBeginWithBrace));
    if (json.back() != '}') throw GameError(std::string(msg::kMustEndWithBrace));
    if (json.size() == 2) return;
    TextReader(json).parseRecord(*this, 0, json.size(), 1);
}

std::string_view Archive::discernValueJson(std::string_view json) {
    return json.substr(0, TextReader(json).discern(0, json.size()));
}

ArchiveValue Archive::valueJsonToObject(std::string_view json) {
    if (json.empty()) missing(msg::kValue, "");
    switch (json.front()) {
        case '{':
            return ArchiveValue(jsonToArchive(json));
        case '[':
        case '"': {
            TextReader reader(json);
            std::size_t end = reader.discern(0, json.size());
            if (end != json.size()) extraText(json.substr(end));
            return reader.convert(0, end, 0);
        }
        default: {
            std::size_t j = json.find_first_of(",}]");
            if (j == 0) missing(msg::kValue, json);
            if (j != std::string_view::npos) extraText(json.substr(j));
            return ArchiveValue(json);
        }
    }
}

}  // namespace cg
