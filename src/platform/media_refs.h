#pragma once
// SpriteRef and SoundRef: fields that name an image or a sound clip of the game's media. The name
// is all they hold; nothing checks it against the media yet (the front ends resolve it when they
// draw or play). In content: the name as a text, or null for none.
#include <string>
#include <string_view>

#include "platform/field_kind.h"

namespace cg {

struct SpriteRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

struct SoundRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const SoundRef&, const SoundRef&) = default;
};

namespace detail {
// A media name: a non-empty text, or null (the empty name).
std::string readMediaName(const Json& j, std::string_view what);
}  // namespace detail

template <typename R>
requires(std::is_same_v<R, SpriteRef> || std::is_same_v<R, SoundRef>) struct FieldKind<R> {
    static constexpr KindCategory category = KindCategory::Custom;
    static constexpr std::string_view what() { return std::is_same_v<R, SpriteRef> ? "sprite" : "sound"; }
    static std::string name() { return std::string(what()); }
    static Value get(const R& v) { return v ? Value(v.name) : Value(); }
    static void set(R& v, const Value& x) { v.name = x.isNull() ? std::string() : x.toText(); }
    static void read(R& v, const Json& j, ContentReader&) { v.name = detail::readMediaName(j, what()); }
};

}  // namespace cg
