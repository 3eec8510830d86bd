#pragma once
// Names of enumeration values. Authored data and saved records name enumeration values, so every
// enumeration that appears there declares its table once, next to the enumeration:
//
//   enum class Camps { Player = 0, Enemy = 1, Neutrality = 2 };
//   template <> struct EnumInfo<Camps> {
//       static constexpr std::string_view typeName = "Camps";
//       static constexpr EnumEntry<Camps> entries[] = {
//           {Camps::Player, "Player"}, {Camps::Enemy, "Enemy"}, {Camps::Neutrality, "Neutrality"}};
//   };
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace cg {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumInfo;  // specialised per enumeration

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumInfo<E>::entries;
    EnumInfo<E>::typeName;
};

template <NamedEnum E>
constexpr std::string_view enumTypeName() {
    return EnumInfo<E>::typeName;
}

// The name of a value; a value outside the table gives its number as text.
template <NamedEnum E>
std::string enumName(E value) {
    for (const auto& e : EnumInfo<E>::entries)
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<long long>(value));
}

template <NamedEnum E>
constexpr std::optional<E> enumFromName(std::string_view name) {
    for (const auto& e : EnumInfo<E>::entries)
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr bool enumHasValue(long long number) {
    for (const auto& e : EnumInfo<E>::entries)
        if (static_cast<long long>(e.value) == number) return true;
    return false;
}

// Accepts a value name or its decimal number (authored data may use either).
template <NamedEnum E>
std::optional<E> enumParse(std::string_view text) {
    if (auto byName = enumFromName<E>(text)) return byName;
    long long number = 0;
    if (text.empty()) return std::nullopt;
    std::size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        number = number * 10 + (text[i] - '0');
        if (number > 1'000'000'000) return std::nullopt;
    }
    if (text[0] == '-') number = -number;
    if (!enumHasValue<E>(number)) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace cg
