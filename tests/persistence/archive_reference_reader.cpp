/*
 * Parses archive text into an Archive by cutting it into ever smaller sub-texts. jsonToArchive
 * starts addByJson at depth 1; that walks the key and value pairs of one object, asks
 * discernValueJson where each value ends, and hands the exact piece to valueJsonToObject, which
 * calls back into addByJson for nested objects. Errors leave as GameError, so a caller gets a
 * complete archive or none.
 */
#include "persistence/archive_reference_reader.h"

#include "core/archive/archive_messages.h"
#include "platform/error.h"

namespace cg::reference {
namespace {
namespace msg = archive_messages;
constexpr int kMaxDepth = 512;

[[noreturn]] void missing(std::string_view what, const std::string& rest) {
    throw GameError(std::string(msg::kMissing) + std::string(what) + std::string(msg::kMissingJson) + rest);
}

[[noreturn]] void tooDeep() {
    throw GameError(std::string(msg::kTooDeep) + std::to_string(kMaxDepth) + std::string(msg::kTooDeepEnd));
}

// Returns the leading value of json with its delimiters and ignores what follows it. A quoted text
// ends at the next quote, with no escape sequences. For brackets, only the opening kind is
// counted, inside quotes too: in "[[1],2],3]" the first ']' lowers d from 1 to 0 and the second
// one ends the value.
std::string discernValueJson(const std::string& json) {
    if (json.empty()) missing(msg::kValue, "");
    char c = json[0];
    if (c == '"') {
        std::size_t j = json.find('"', 1);
        if (j == std::string::npos) missing("\"", json);
        return json.substr(0, j + 1);
    }
    if (c == '[' || c == '{') {
        char closer = c == '[' ? ']' : '}';
        int d = 0;
        for (std::size_t i = 1; i < json.size(); ++i) {
            if (json[i] == c) {
                ++d;
            } else if (json[i] == closer) {
                if (d == 0) return json.substr(0, i + 1);
                --d;
            }
        }
        missing(std::string(1, closer), json);
    }
    // A bare value must be followed by a delimiter, so "12" alone is refused while "12,3]" gives
    // "12".
    std::size_t j = json.find_first_of(",}]");
    if (j == std::string::npos) throw GameError(std::string(msg::kNoTerminator) + json);
    if (j == 0) missing(msg::kValue, json);
    if (json.substr(0, j).find_first_of(" \t\n\r\v\f") != std::string::npos)
        throw GameError(std::string(msg::kWhiteSpace) + json);
    return json.substr(0, j);
}

void addByJson(Archive& into, const std::string& json, int depth);

ArchiveValue valueJsonToObject(const std::string& json, int depth) {
    if (json[0] == '{') {
        Archive archive;
        addByJson(archive, json, depth + 1);
        return ArchiveValue(std::move(archive));
    }
    if (json[0] == '[') {
        // Arrays check the depth here, objects on entry to addByJson; both count from the
        // outermost object as 1, so a 513th nested level throws.
        if (depth + 1 > kMaxDepth) tooDeep();
        ArchiveValue::Sequence sequence;
        std::string r = json.substr(1);
        if (r == "]") return ArchiveValue(std::move(sequence));
        for (;;) {
            std::string value = discernValueJson(r);
            sequence.push_back(valueJsonToObject(value, depth + 1));
            if (r == value + "]") break;
            if (value.size() >= r.size()) missing("]", json);
            if (r[value.size()] != ',') missing(",", r.substr(value.size()));
            r = r.substr(value.size() + 1);
        }
        return ArchiveValue(std::move(sequence));
    }
    if (json[0] == '"') return ArchiveValue(json.substr(1, json.size() - 2));
    // Bare and quoted values are both built from their characters alone, so 3 and "3" give the
    // same value.
    return ArchiveValue(json);
}

void addByJson(Archive& into, const std::string& json, int depth) {
    if (json.empty() || json[0] != '{') throw GameError(std::string(msg::kMustBeginWithBrace));
    if (json.back() != '}') throw GameError(std::string(msg::kMustEndWithBrace));
    if (depth > kMaxDepth) tooDeep();
    if (json == "{}") return;
    std::string s = json.substr(1);
    std::size_t p = 0;
    while (p < s.size()) {
        if (s[p] != '"') missing("\"", s.substr(p));
        std::size_t q = s.find('"', p + 1);
        if (q == std::string::npos) missing("\"", s.substr(p));
        std::string key = s.substr(p + 1, q - p - 1);
        if (q + 1 >= s.size() || s[q + 1] != ':') missing(":", s.substr(q + 1));
        std::size_t v = q + 2;
        std::string value = discernValueJson(s.substr(v));
        ArchiveValue object = valueJsonToObject(value, depth);
        // The value has already been parsed here, so an error inside it is reported before a
        // repeated key.
        if (into.ContainsKey(key)) throw GameError(std::string(msg::kRepeatedKey) + key);
        into.Add(key, std::move(object));
        std::size_t e = v + value.size();
        // For {"a":1}, s is six characters, v is 4 and e is 5, the closing brace. In {"a":{} the
        // value takes that brace itself, e reaches s.size(), and the next check reports it.
        if (e == s.size() - 1) break;
        if (e >= s.size()) missing("}", json);
        if (s[e] != ',') missing(",", s.substr(e));
        p = e + 1;
    }
}

}  // namespace

Archive jsonToArchive(const std::string& json) {
    Archive archive;
    addByJson(archive, json, 1);
    return archive;
}

}  // namespace cg::reference
