// Typed reads: a value read back from text is a text, a record or a sequence; get converts it.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/archive/archive.h"
#include "core/archive/archive_messages.h"
#include "platform/error.h"

namespace cg {
namespace {
namespace msg = archive_messages;

// A record or sequence has no single text, so the message names its kind instead. Being noreturn,
// it lets readBool end on this call without a return value.
[[noreturn]] void cannotConvert(std::string_view typeName, const ArchiveValue& obj) {
    std::string message(msg::kCannotConvert);
    message += typeName;
    message += msg::kCannotConvertValue;
    message += obj.isScalar() ? obj.scalarText() : obj.kindName();
    throw GameError(message);
}

// from_chars takes no leading '+', so one is removed first, and a second sign after it is refused:
// "+5" gives 5 while "+-5" fails. The whole text must be used up, so "12abc" and "5 " fail, as
// does a number outside the range of N.
template <typename N>
bool parseNumber(std::string_view text, N& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
    }
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Folds only the ASCII letters; all other bytes must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

}  // namespace

std::string Archive::readText(const ArchiveValue& obj) {
    if (!obj.isScalar()) cannotConvert("string", obj);
    return obj.scalarText();
}

// An integer within int's range is returned directly. A larger one goes on through its text and is
// refused by the range check below.
int Archive::readInt(const ArchiveValue& obj) {
    if (obj.kind() == ArchiveValue::Kind::Integer && obj.integer() >= std::numeric_limits<int>::min() &&
        obj.integer() <= std::numeric_limits<int>::max())
        return static_cast<int>(obj.integer());
    if (!obj.isScalar()) cannotConvert("int", obj);
    // Read as a floating-point number and truncated toward zero: "7.9" gives 7, "-2.7" gives -2.
    double number = 0;
    if (!parseNumber(obj.scalarText(), number)) cannotConvert("int", obj);
    number = std::trunc(number);
    // The test is negated so that NaN, which from_chars can read, fails it too. Casting a number
    // outside int's range would be undefined. Truncation comes first, so "2147483647.9" still
    // gives 2147483647.
    if (!(number >= -2147483648.0 && number <= 2147483647.0)) cannotConvert("int", obj);
    return static_cast<int>(number);
}

// Takes the words true and false in either case, which covers the capitalised form the archive
// writes. Numbers such as "1" and "0" are errors.
bool Archive::readBool(const ArchiveValue& obj) {
    if (obj.kind() == ArchiveValue::Kind::Bool) return obj.truth();
    if (!obj.isScalar()) cannotConvert("bool", obj);
    std::string text = obj.scalarText();
    if (equalsIgnoringCase(text, "true")) return true;
    if (equalsIgnoringCase(text, "false")) return false;
    cannotConvert("bool", obj);
}

// Only a value already held as a float skips the text. A double is parsed again from its text as a
// float, so one too large for a float, such as 1e50, is an error and not infinity.
float Archive::readFloat(const ArchiveValue& obj) {
    if (obj.kind() == ArchiveValue::Kind::Float) return obj.floatNumber();
    if (!obj.isScalar()) cannotConvert("float", obj);
    float number = 0;
    if (!parseNumber(obj.scalarText(), number)) cannotConvert("float", obj);
    return number;
}

double Archive::readDouble(const ArchiveValue& obj) {
    if (obj.kind() == ArchiveValue::Kind::Double) return obj.doubleNumber();
    if (!obj.isScalar()) cannotConvert("double", obj);
    double number = 0;
    if (!parseNumber(obj.scalarText(), number)) cannotConvert("double", obj);
    return number;
}

// The result refers to the record inside obj, so obj must outlive it.
const Archive& Archive::readArchive(const ArchiveValue& obj) {
    if (!obj.isArchive()) cannotConvert("Archive", obj);
    return obj.archive();
}

// typeName serves only the error message; the elements are left for the caller to convert.
const ArchiveValue::Sequence& Archive::readSequence(const ArchiveValue& obj, const std::string& typeName) {
    if (!obj.isSequence()) cannotConvert(typeName, obj);
    return obj.sequence();
}

// A grid position is a structure: a default one whose fields are set from the nested record;
// keys that name no field are skipped.
Vec2i Archive::readVec2i(const ArchiveValue& obj) {
    // A missing component keeps its default, but one that is present and not a number still throws
    // through readInt.
    const Archive& archive = readArchive(obj);
    Vec2i position;
    if (auto x = archive.get<int>("m_X")) position.x = *x;
    if (auto y = archive.get<int>("m_Y")) position.y = *y;
    return position;
}

// Nothing is returned only for an absent key. A value that is present but cannot be converted
// throws, so callers can tell the two apart.
std::optional<ArchiveValue> Archive::get(const std::string& key, const ValueType& type) const {
    const ArchiveValue* obj = find(key);
    if (!obj) return std::nullopt;
    return transformToWhatYouWant(*obj, type);
}

// The run-time counterpart of the template: the kind is chosen from a ValueType, and the scalar
// kinds share the same readers, so the text "7.9" asked for as Integer becomes the integer 7.
ArchiveValue Archive::transformToWhatYouWant(const ArchiveValue& obj, const ValueType& type) {
    using K = ValueType::Kind;
    switch (type.kind()) {
        // These pass through with no kind check, unlike the template's reads: a record asked for
        // as Text comes back as a record.
        case K::Text:
        case K::Archive:
            return obj;
        case K::Integer:
            return ArchiveValue(readInt(obj));
        case K::Float:
            return ArchiveValue(readFloat(obj));
        case K::Double:
            return ArchiveValue(readDouble(obj));
        case K::Bool:
            return ArchiveValue(readBool(obj));
        case K::Array:
        // Elements are converted by recursion, so lists of lists work. One element that fails
        // throws, and no partial list is returned.
        case K::List: {
            const ArchiveValue::Sequence& sequence = readSequence(obj, type.name());
            ArchiveValue::Sequence converted;
            converted.reserve(sequence.size());
            for (const ArchiveValue& element : sequence)
                converted.push_back(transformToWhatYouWant(element, type.element()));
            return ArchiveValue(std::move(converted));
        }
        // A reference has no conversion and leaves the switch for the error below.
        case K::Reference:
            break;
    }
    throw GameError(std::string(msg::kUnknownType) + type.name());
}

}  // namespace cg
