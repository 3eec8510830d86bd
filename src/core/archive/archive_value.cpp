/*
 * Builds, copies, compares and describes the values an Archive holds. ArchiveBox gives each nested
 * archive a single owner and copies it in depth, so copying a value copies the whole tree below
 * it. The constructors fill the variant; kind() is that variant's index, and the later functions
 * switch on it before reading, so the accessor they call matches the alternative held. The scalar
 * texts and kind names made here end up in the writer's output and in error messages.
 */
#include "core/archive/archive_value.h"

#include <string>

#include "core/archive/archive.h"
#include "core/archive/number_text.h"

namespace cg {

ArchiveBox::ArchiveBox(Archive archive) : archive_(std::make_unique<Archive>(std::move(archive))) {}
// other must still own an archive: a moved-from box holds a null pointer, which this would
// dereference.
ArchiveBox::ArchiveBox(const ArchiveBox& other) : archive_(std::make_unique<Archive>(*other.archive_)) {}
ArchiveBox::ArchiveBox(ArchiveBox&& other) noexcept : archive_(std::move(other.archive_)) {}
ArchiveBox& ArchiveBox::operator=(const ArchiveBox& other) {
    // The new copy is finished before the old archive is released, so an exception while copying
    // leaves this box unchanged.
    if (this != &other) archive_ = std::make_unique<Archive>(*other.archive_);
    return *this;
}
ArchiveBox& ArchiveBox::operator=(ArchiveBox&& other) noexcept {
    archive_ = std::move(other.archive_);
    return *this;
}
// Defined here because unique_ptr can delete an Archive only where that type is complete.
ArchiveBox::~ArchiveBox() = default;

ArchiveValue::ArchiveValue(Archive archive) : value_(ArchiveBox(std::move(archive))) {}

ArchiveValue::ArchiveValue(std::vector<Archive>&& records) {
    Sequence sequence;
    sequence.reserve(records.size());
    for (Archive& record : records) sequence.emplace_back(std::move(record));
    // Drops the moved-from records, so the caller's vector comes back empty.
    records.clear();
    value_ = std::move(sequence);
}

ArchiveValue::ArchiveValue(Vec2i position) {
    Archive archive;
    // Coordinates go in as texts, so (3, -2) is written with quotes: {"m_X":"3","m_Y":"-2"}.
    archive.Add("m_X", std::to_string(position.x));
    archive.Add("m_Y", std::to_string(position.y));
    value_ = ArchiveBox(std::move(archive));
}

ArchiveValue ArchiveValue::foreign(std::string kindName) {
    ArchiveValue value;
    value.value_ = ForeignValue{std::move(kindName)};
    return value;
}

bool ArchiveValue::isScalar() const {
    switch (kind()) {
        case Kind::Text:
        case Kind::Integer:
        case Kind::Float:
        case Kind::Double:
        case Kind::Bool:
            return true;
        default:
            return false;
    }
}

std::string ArchiveValue::scalarText() const {
    switch (kind()) {
        case Kind::Text:
            return text();
        case Kind::Integer:
            return shortestNumberText(integer());
        case Kind::Float:
            return shortestNumberText(floatNumber());
        case Kind::Double:
            return shortestNumberText(doubleNumber());
        case Kind::Bool:
            return truth() ? "True" : "False";
        default:
            // A value without a scalar text yields its kind name instead of an exception.
            return kindName();
    }
}

std::string ArchiveValue::kindName() const {
    switch (kind()) {
        case Kind::Null:
            return "null";
        case Kind::Text:
            return "string";
        case Kind::Integer:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::Double:
            return "double";
        case Kind::Bool:
            return "bool";
        case Kind::Archive:
            return "Archive";
        case Kind::Sequence:
            return "Array";
        case Kind::Enum:
            return std::get<EnumValue>(value_).typeName;
        case Kind::Foreign:
            return std::get<ForeignValue>(value_).kindName;
    }
    return "?";
}

bool operator==(const ArchiveValue& a, const ArchiveValue& b) {
    using ValueKind = ArchiveValue::Kind;
    // Kinds are not converted: the integer 1 differs from the double 1.0 and from the text "1".
    // Past this line both sides hold the same alternative, so the reads below match it.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case ValueKind::Null:
            return true;
        case ValueKind::Text:
            return a.text() == b.text();
        case ValueKind::Integer:
            return a.integer() == b.integer();
        case ValueKind::Float:
            return a.floatNumber() == b.floatNumber();
        case ValueKind::Double:
            return a.doubleNumber() == b.doubleNumber();
        case ValueKind::Bool:
            return a.truth() == b.truth();
        case ValueKind::Archive:
            return a.archive() == b.archive();
        case ValueKind::Sequence:
            return a.sequence() == b.sequence();
        case ValueKind::Enum:
            return std::get<ArchiveValue::EnumValue>(a.value_) == std::get<ArchiveValue::EnumValue>(b.value_);
        case ValueKind::Foreign:
            return std::get<ArchiveValue::ForeignValue>(a.value_) ==
                   std::get<ArchiveValue::ForeignValue>(b.value_);
    }
    return false;
}

}  // namespace cg
