#pragma once
// One value held by an Archive: nothing, a text, a number or truth value put in directly, a
// nested Archive or a sequence of values. Enumeration values and values of other kinds can be
// held so that writing them reports the right error; they are never written.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/enums.h"
#include "platform/vec.h"

namespace cg {

class Archive;
class ArchiveValue;

// Holds a nested Archive by pointer so that Archive and ArchiveValue can contain each other.
class ArchiveBox {
  public:
    explicit ArchiveBox(Archive archive);
    ArchiveBox(const ArchiveBox& other);
    ArchiveBox(ArchiveBox&& other) noexcept;
    ArchiveBox& operator=(const ArchiveBox& other);
    ArchiveBox& operator=(ArchiveBox&& other) noexcept;
    ~ArchiveBox();

    Archive& get() { return *archive_; }
    const Archive& get() const { return *archive_; }

  private:
    std::unique_ptr<Archive> archive_;
};

class ArchiveValue {
  public:
    enum class Kind { Null, Text, Integer, Float, Double, Bool, Archive, Sequence, Enum, Foreign };
    using Sequence = std::vector<ArchiveValue>;

    ArchiveValue() = default;
    ArchiveValue(std::string text) : value_(std::move(text)) {}
    ArchiveValue(std::string_view text) : value_(std::string(text)) {}
    ArchiveValue(const char* text) : value_(std::string(text)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
             (std::is_signed_v<T> || sizeof(T) < sizeof(long long))) ArchiveValue(T number)
        : value_(static_cast<long long>(number)) {}
    ArchiveValue(bool truth) : value_(truth) {}
    ArchiveValue(float number) : value_(number) {}
    ArchiveValue(double number) : value_(number) {}
    ArchiveValue(Archive archive);
    ArchiveValue(Sequence sequence) : value_(std::move(sequence)) {}
    template <typename T>
    requires(!std::same_as<T, ArchiveValue> && std::constructible_from<ArchiveValue, const T&>)
        ArchiveValue(const std::vector<T>& list)
        : value_(Sequence(list.begin(), list.end())) {}
    // Records handed over whole: each moves into the sequence instead of being copied.
    ArchiveValue(std::vector<Archive>&& records);
    // A grid position, stored as a base archive does it: {"m_X":"x","m_Y":"y"}.
    ArchiveValue(Vec2i position);
    template <typename E>
    requires std::is_enum_v<E> ArchiveValue(E value) : value_(EnumValue{enumKindName<E>()}) { (void)value; }

    // A value of a kind that archives cannot hold (kept only to be refused on write).
    static ArchiveValue foreign(std::string kindName);

    Kind kind() const { return static_cast<Kind>(value_.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isText() const { return kind() == Kind::Text; }
    bool isArchive() const { return kind() == Kind::Archive; }
    bool isSequence() const { return kind() == Kind::Sequence; }
    // Text, number or truth value: a value with a scalar text.
    bool isScalar() const;

    const std::string& text() const { return std::get<std::string>(value_); }
    long long integer() const { return std::get<long long>(value_); }
    float floatNumber() const { return std::get<float>(value_); }
    double doubleNumber() const { return std::get<double>(value_); }
    bool truth() const { return std::get<bool>(value_); }
    const Archive& archive() const { return std::get<ArchiveBox>(value_).get(); }
    Archive& archive() { return std::get<ArchiveBox>(value_).get(); }
    const Sequence& sequence() const { return std::get<Sequence>(value_); }
    Sequence& sequence() { return std::get<Sequence>(value_); }

    // The text of a scalar as the archive text writes it (True/False, decimal numbers with '.').
    // Only for scalars.
    std::string scalarText() const;
    // The name of the value's kind, for messages ("string", "int", "Archive", "Camps", ...).
    std::string kindName() const;

    friend bool operator==(const ArchiveValue& a, const ArchiveValue& b);

  private:
    struct EnumValue {
        std::string typeName;
        friend bool operator==(const EnumValue&, const EnumValue&) = default;
    };
    struct ForeignValue {
        std::string kindName;
        friend bool operator==(const ForeignValue&, const ForeignValue&) = default;
    };

    template <typename E>
    static std::string enumKindName() {
        if constexpr (NamedEnum<E>)
            return std::string(enumTypeName<E>());
        else
            return "enum";
    }

    // The order follows Kind.
    std::variant<std::monostate, std::string, long long, float, double, bool, ArchiveBox, Sequence, EnumValue,
                 ForeignValue>
        value_;
};

}  // namespace cg
