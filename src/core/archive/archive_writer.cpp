// Writing an Archive as text: records and sequences in order, texts quoted, other scalars bare.
#include <string>

#include "core/archive/archive.h"
#include "core/archive/archive_messages.h"
#include "platform/error.h"

namespace cg {
namespace {
namespace msg = archive_messages;

// Texts are written without escaping, so a character that also forms the structure of the output
// is refused.
bool hasForbiddenChar(std::string_view text) {
    for (char c : text)
        if (c == '{' || c == '[' || c == '}' || c == ']' || c == ',' || c == '"') return true;
    return false;
}

// Same set without the comma: a key such as a,b passes, while the same text as a value is refused.
bool hasForbiddenKeyChar(std::string_view key) {
    for (char c : key)
        if (c == '{' || c == '[' || c == '}' || c == ']' || c == '"') return true;
    return false;
}

// Declared early because appendSequence and appendValue call each other for nested sequences.
void appendValue(std::string& out, const ArchiveValue& value);

// Quotes tell a text from a number: the text 5 becomes "5", the integer 5 becomes a bare 5.
void appendScalar(std::string& out, const ArchiveValue& value) {
    if (value.isText()) {
        const std::string& text = value.text();
        if (hasForbiddenChar(text)) throw GameError(std::string(msg::kForbiddenChar) + text);
        out += '"';
        out += text;
        out += '"';
        return;
    }
    std::string text = value.scalarText();
    if (hasForbiddenChar(text)) throw GameError(std::string(msg::kForbiddenChar) + text);
    out += text;
}

void appendSequence(std::string& out, const ArchiveValue::Sequence& sequence) {
    // Handled apart because the loop below would add no comma, and the closing step would then
    // overwrite the opening bracket.
    if (sequence.empty()) {
        out += "[]";
        return;
    }
    out += '[';
    for (const ArchiveValue& element : sequence) {
        appendValue(out, element);
        out += ',';
    }
    // The last element left a trailing comma, which becomes the bracket: [1,2, turns into [1,2].
    out.back() = ']';
}

void appendValue(std::string& out, const ArchiveValue& value) {
    using ValueKind = ArchiveValue::Kind;
    switch (value.kind()) {
        case ValueKind::Null:
            throw GameError(std::string(msg::kNull));
        case ValueKind::Enum:
            throw GameError(std::string(msg::kEnum));
        case ValueKind::Text:
        case ValueKind::Integer:
        case ValueKind::Float:
        case ValueKind::Double:
        case ValueKind::Bool:
            appendScalar(out, value);
            return;
        case ValueKind::Archive:
            value.archive().appendJson(out);
            return;
        case ValueKind::Sequence:
            appendSequence(out, value.sequence());
            return;
        case ValueKind::Foreign:
            break;
    }
    // Reached by foreign values, whose kindName() is the name given to ArchiveValue::foreign.
    throw GameError(std::string(msg::kUnsupportedKind) + value.kindName());
}

}  // namespace

std::string Archive::toJson() const {
    std::string out;
    appendJson(out);
    return out;
}

// Appends to the caller's string, so nested archives share one buffer. If a key or value is
// refused, the exception leaves the part already written in out; toJson discards it with its local
// string.
void Archive::appendJson(std::string& out) const {
    const auto& all = entries();
    if (all.empty()) {
        out += "{}";
        return;
    }
    out += '{';
    for (const auto& entry : all) {
        const std::string& key = entry.key();
        if (hasForbiddenKeyChar(key)) throw GameError(std::string(msg::kForbiddenKeyChar) + key);
        out += '"';
        out += key;
        out += "\":";
        appendValue(out, entry.value);
        out += ',';
    }
    out.back() = '}';
}

// Also takes values that are not archives: a text hp gives "hp" with its quotes, an empty sequence
// gives [].
std::string Archive::valueToJson(const ArchiveValue& value) {
    std::string out;
    appendValue(out, value);
    return out;
}

}  // namespace cg
