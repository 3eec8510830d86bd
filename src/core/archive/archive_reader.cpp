// Reading the archive text. One cursor walks the text once. Where a record or sequence ends is
// decided as the format defines it: by counting only the brackets of its own kind (a '{' is
// closed by the '}' that balances the braces after it, whatever quotes or '[' lie between).
// Those matches are found for the whole text in one pass beforehand, so nested values are
// never scanned again and reading stays linear. The same pass counts the commas directly inside
// each record and sequence, which sizes its storage before it is read.
//
// The text must follow the grammar exactly: a missing quote, ':' or ',', an empty value, a
// repeated key, trailing characters or white space outside a quoted text are errors, never a
// silently different record.
//
// Texts the game writes hold no bracket inside a key, a quoted text or a bare scalar. For them
// every bracket is a record's or sequence's own, the counted match is the grammatical one, and
// a plain one-pass grammatical reading (GrammarReader) gives the same record without the match
// tables. Whenever that reading meets such a bracket, or anything it does not accept, the text
// is read again by TextReader, which also words the error.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/archive.h"
#include "core/archive/archive_messages.h"
#include "platform/error.h"

namespace cg {
namespace {
namespace msg = archive_messages;

constexpr int kMaxDepth = 512;
constexpr std::size_t npos = std::string_view::npos;
constexpr std::uint32_t kUnmatched = std::numeric_limits<std::uint32_t>::max();

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A bare scalar (or what stands where a value should) holding white space: `{"a": "b"}` would
// otherwise give the text ` "b"`.
void refuseWhiteSpace(std::string_view scalar, std::string_view rest) {
    if (std::any_of(scalar.begin(), scalar.end(), isWhiteSpace))
        throw GameError(std::string(archive_messages::kWhiteSpace) + std::string(rest));
}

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
        // An entry takes at least five characters ("":x,).
        into.reserve(into.entries().size() +
                     std::min<std::size_t>(opener(begin).commas + 1, (end - begin) / 5 + 1));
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
        // An element takes at least two characters (x,).
        sequence.reserve(std::min<std::size_t>(opener(begin).commas + 1, (end - begin) / 2));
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
                std::uint32_t close = opener(pos).close;
                if (close == kUnmatched || close >= end) missing("}", rest(pos, end));
                return close + 1;
            }
            case '[': {
                std::uint32_t close = opener(pos).close;
                if (close == kUnmatched || close >= end) missing("]", rest(pos, end));
                return close + 1;
            }
            default: {
                std::size_t j = pos;
                while (j < end && t_[j] != ',' && t_[j] != '}' && t_[j] != ']') ++j;
                if (j == end) throw GameError(std::string(msg::kNoTerminator) + std::string(rest(pos, end)));
                if (j == pos) missing(msg::kValue, rest(pos, end));
                refuseWhiteSpace(t_.substr(pos, j - pos), rest(pos, end));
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
    struct Opener {
        std::uint32_t pos = 0;
        std::uint32_t close = kUnmatched;  // position of the matching closer
        std::uint32_t commas = 0;          // commas directly inside (a size hint only)
    };

    std::string_view t_;
    // Every '{' (and every '['), in text order.
    std::vector<Opener> braces_;
    std::vector<Opener> brackets_;
    // The first of them not before the cursor; the cursor only moves forward.
    std::size_t nextBrace_ = 0;
    std::size_t nextBracket_ = 0;

    void matchBrackets() {
        braces_.reserve(static_cast<std::size_t>(std::count(t_.begin(), t_.end(), '{')));
        brackets_.reserve(static_cast<std::size_t>(std::count(t_.begin(), t_.end(), '[')));
        constexpr std::uint32_t kBracket = 0x80000000u;  // marks a '[' on the stack of open ones
        std::vector<std::uint32_t> openBraces, openBrackets, open;
        const char* const data = t_.data();
        const std::size_t n = t_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const char c = data[i];
            if (!isStructural(c)) continue;
            const auto at = static_cast<std::uint32_t>(i);
            if (c == '{') {
                openBraces.push_back(static_cast<std::uint32_t>(braces_.size()));
                open.push_back(static_cast<std::uint32_t>(braces_.size()));
                braces_.push_back({at, kUnmatched, 0});
            } else if (c == '[') {
                openBrackets.push_back(static_cast<std::uint32_t>(brackets_.size()));
                open.push_back(kBracket | static_cast<std::uint32_t>(brackets_.size()));
                brackets_.push_back({at, kUnmatched, 0});
            } else if (c == '}') {
                if (!openBraces.empty()) {
                    braces_[openBraces.back()].close = at;
                    openBraces.pop_back();
                }
                if (!open.empty() && !(open.back() & kBracket)) open.pop_back();
            } else if (c == ']') {
                if (!openBrackets.empty()) {
                    brackets_[openBrackets.back()].close = at;
                    openBrackets.pop_back();
                }
                if (!open.empty() && (open.back() & kBracket)) open.pop_back();
            } else if (!open.empty()) {  // ','
                std::uint32_t top = open.back();
                ++(top & kBracket ? brackets_[top & ~kBracket] : braces_[top]).commas;
            }
        }
    }

    static bool isStructural(char c) {
        // '{' '}' '[' ']' ','; every other byte (UTF-8 included) is skipped.
        return c == '{' || c == '}' || c == '[' || c == ']' || c == ',';
    }

    // The '{' or '[' at pos. Positions asked for never decrease.
    const Opener& opener(std::size_t pos) {
        if (t_[pos] == '{') {
            while (braces_[nextBrace_].pos < pos) ++nextBrace_;
            return braces_[nextBrace_];
        }
        while (brackets_[nextBracket_].pos < pos) ++nextBracket_;
        return brackets_[nextBracket_];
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

// The plain grammatical reading of a text that holds no stray bracket. It reports no errors: it
// answers false and TextReader reads the text again.
class GrammarReader {
  public:
    explicit GrammarReader(std::string_view text) : t_(text.data()), n_(text.size()) {}

    // Reads the whole text, a record, into an empty archive.
    bool readAll(Archive& into) { return record(into, 0, 1) == n_; }

  private:
    static constexpr std::size_t kFailed = npos;
    using Item = std::pair<std::string, ArchiveValue>;
    const char* t_;
    std::size_t n_;
    // Entries and elements collected per depth, so that each record and sequence is stored once
    // at its final size. A deque keeps the per-depth vectors in place as it grows.
    std::deque<std::vector<Item>> items_;
    std::deque<ArchiveValue::Sequence> elements_;

    template <typename T>
    static std::vector<T>& scratch(std::deque<std::vector<T>>& all, int depth) {
        while (all.size() <= static_cast<std::size_t>(depth)) all.emplace_back();
        return all[static_cast<std::size_t>(depth)];
    }

    bool store(Archive& into, std::vector<Item>& items) {
        into.reserve(items.size());
        bool ok = true;
        for (Item& item : items) ok = ok && into.tryAdd(std::move(item.first), std::move(item.second));
        items.clear();
        return ok;
    }

    // Any byte that would make counted matching differ from the grammar.
    bool hasBracket(std::size_t from, std::size_t to) const {
        bool found = false;
        for (std::size_t i = from; i < to; ++i) {
            char c = t_[i];
            found |= c == '{' || c == '}' || c == '[' || c == ']';
        }
        return found;
    }

    std::size_t quoteAfter(std::size_t from) const {
        if (from >= n_) return kFailed;
        const void* hit = std::memchr(t_ + from, '"', n_ - from);
        return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - t_) : kFailed;
    }

    // The record at p (t_[p] is '{'); the position after its '}', or kFailed.
    std::size_t record(Archive& into, std::size_t p, int depth) {
        if (depth > kMaxDepth || p + 1 >= n_) return kFailed;
        if (t_[p + 1] == '}') return p + 2;
        std::vector<Item>& items = scratch(items_, depth);
        std::size_t q = p + 1;
        for (;;) {
            if (q >= n_ || t_[q] != '"') return fail(items);
            std::size_t k = quoteAfter(q + 1);
            if (k == kFailed || hasBracket(q + 1, k) || k + 2 >= n_ || t_[k + 1] != ':') return fail(items);
            // Read straight into its place; nested values use the next depth's scratch.
            items.emplace_back(std::string(t_ + q + 1, k - q - 1), ArchiveValue());
            std::size_t ve = value(items.back().second, k + 2, depth);
            if (ve == kFailed || ve >= n_) return fail(items);
            if (t_[ve] == '}') return store(into, items) ? ve + 1 : kFailed;
            if (t_[ve] != ',') return fail(items);
            q = ve + 1;
        }
    }

    template <typename T>
    static std::size_t fail(std::vector<T>& collected) {
        collected.clear();
        return kFailed;
    }

    // The sequence at p (t_[p] is '['); the position after its ']', or kFailed.
    std::size_t sequence(ArchiveValue::Sequence& out, std::size_t p, int depth) {
        if (depth > kMaxDepth || p + 1 >= n_) return kFailed;
        if (t_[p + 1] == ']') return p + 2;
        ArchiveValue::Sequence& elements = scratch(elements_, depth);
        std::size_t q = p + 1;
        for (;;) {
            elements.emplace_back();
            std::size_t ve = value(elements.back(), q, depth);
            if (ve == kFailed || ve >= n_) return fail(elements);
            if (t_[ve] == ']') {
                out.assign(std::make_move_iterator(elements.begin()),
                           std::make_move_iterator(elements.end()));
                elements.clear();
                return ve + 1;
            }
            if (t_[ve] != ',') return fail(elements);
            q = ve + 1;
        }
    }

    // The value at v; the position after it, or kFailed.
    std::size_t value(ArchiveValue& out, std::size_t v, int depth) {
        if (v >= n_) return kFailed;
        switch (t_[v]) {
            case '{': {
                Archive archive;
                std::size_t end = record(archive, v, depth + 1);
                if (end != kFailed) out = ArchiveValue(std::move(archive));
                return end;
            }
            case '[': {
                ArchiveValue::Sequence sequence;
                std::size_t end = this->sequence(sequence, v, depth + 1);
                if (end != kFailed) out = ArchiveValue(std::move(sequence));
                return end;
            }
            case '"': {
                std::size_t k = quoteAfter(v + 1);
                if (k == kFailed || hasBracket(v + 1, k)) return kFailed;
                out = ArchiveValue(std::string_view(t_ + v + 1, k - v - 1));
                return k + 1;
            }
            default: {
                std::size_t j = v;
                for (; j < n_; ++j) {
                    char c = t_[j];
                    if (c == ',' || c == '}' || c == ']') break;
                    if (c == '{' || c == '[' || isWhiteSpace(c)) return kFailed;
                }
                if (j == v || j == n_) return kFailed;
                out = ArchiveValue(std::string_view(t_ + v, j - v));
                return j;
            }
        }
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
    if (entries().empty()) {
        if (GrammarReader(json).readAll(*this)) return;
        *this = Archive();
    }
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
            refuseWhiteSpace(json, json);
            return ArchiveValue(json);
        }
    }
}

}  // namespace cg
