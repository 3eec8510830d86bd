#pragma once
// The field kinds the engine knows: numbers, truth values, texts, named enumerations, vectors and
// colours, plain records that declare their own fields, lists of any of these, and references to
// scene objects or behaviours of the same tree (remapped when the tree is cloned). Data asset
// references (std::shared_ptr<T> of a data asset class) live in asset.h, template references in
// prefab_ref.h, authored callback lists in callback_list.h.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/clone_map.h"
#include "platform/color.h"
#include "platform/content_reader.h"
#include "platform/enums.h"
#include "platform/kind.h"
#include "platform/object.h"
#include "platform/record_info.h"
#include "platform/vec.h"

namespace cg {

class Behaviour;
class GameObject;

namespace detail {
std::int64_t readInteger(const Json& j, std::int64_t min, std::int64_t max);
double readNumber(const Json& j);
bool readBool(const Json& j);
std::string readText(const Json& j);
std::int64_t readEnum(const Json& j, std::span<const EnumValueName> values, std::string_view typeName);
std::int64_t enumFromValue(const Value& v, std::span<const EnumValueName> values, std::string_view typeName);
void readRecord(void* record, const RecordInfo& info, const Json& j, ContentReader& reader);
void copyRecordReferences(void* to, const void* from, const RecordInfo& info, const CloneMap* map);
[[noreturn]] void noSingleValue(const std::string& kindName);
// Reads {"ref": "path"} (optionally with "class": "Name") or null; `assign` receives the object at
// the path (wanted == nullptr) or its first behaviour of class `wanted` (and of the named class).
void readObjectReference(const Json& j, ContentReader& reader, const ClassInfo* wanted,
                         std::function<void(Object*)> assign, std::function<void()> clear);
}  // namespace detail

template <typename I>
struct FieldKind<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static constexpr KindCategory category = KindCategory::Number;
    static constexpr bool integral = true;
    static std::string name() {
        if constexpr (std::is_same_v<I, int>) return "int";
        return std::is_signed_v<I> ? "integer" : "unsigned integer";
    }
    static Value get(const I& v) { return Value(v); }
    static void set(I& v, const Value& x) { v = static_cast<I>(x.toInt()); }
    static void read(I& v, const Json& j, ContentReader&) {
        constexpr auto lo = std::numeric_limits<I>::min();
        constexpr auto hi = std::numeric_limits<I>::max();
        v = static_cast<I>(detail::readInteger(
            j, static_cast<std::int64_t>(lo),
            hi > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(hi)));
    }
};

template <typename F>
struct FieldKind<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static constexpr KindCategory category = KindCategory::Number;
    static std::string name() { return std::is_same_v<F, float> ? "float" : "double"; }
    static Value get(const F& v) { return Value(static_cast<double>(v)); }
    static void set(F& v, const Value& x) { v = static_cast<F>(x.toDouble()); }
    static void read(F& v, const Json& j, ContentReader&) { v = static_cast<F>(detail::readNumber(j)); }
};

template <>
struct FieldKind<bool> {
    static constexpr KindCategory category = KindCategory::Bool;
    static std::string name() { return "bool"; }
    static Value get(const bool& v) { return Value(v); }
    static void set(bool& v, const Value& x) { v = x.toBool(); }
    static void read(bool& v, const Json& j, ContentReader&) { v = detail::readBool(j); }
};

template <>
struct FieldKind<std::string> {
    static constexpr KindCategory category = KindCategory::Text;
    static std::string name() { return "text"; }
    static Value get(const std::string& v) { return Value(v); }
    static void set(std::string& v, const Value& x) { v = x.toText(); }
    static void read(std::string& v, const Json& j, ContentReader&) { v = detail::readText(j); }
};

// Enumerations with an EnumInfo table: content names the value ("Enemy"); its number is accepted too.
template <NamedEnum E>
struct FieldKind<E> {
    static constexpr KindCategory category = KindCategory::Enum;
    static std::string name() { return std::string(EnumInfo<E>::typeName); }
    static std::span<const EnumValueName> enumValues() {
        static const auto table = [] {
            std::array<EnumValueName, std::size(EnumInfo<E>::entries)> t{};
            for (std::size_t i = 0; i < t.size(); ++i)
                t[i] = {static_cast<std::int64_t>(EnumInfo<E>::entries[i].value),
                        EnumInfo<E>::entries[i].name};
            return t;
        }();
        return table;
    }
    static Value get(const E& v) { return Value(v); }
    static void set(E& v, const Value& x) {
        v = static_cast<E>(detail::enumFromValue(x, enumValues(), name()));
    }
    static void read(E& v, const Json& j, ContentReader&) {
        v = static_cast<E>(detail::readEnum(j, enumValues(), name()));
    }
};

// Records that declare their fields (record_info.h).
template <DescribedRecord R>
struct FieldKind<R> {
    static constexpr KindCategory category = KindCategory::Record;
    static std::string name() { return std::string(recordInfo<R>().name()); }
    static const RecordInfo& record() { return recordInfo<R>(); }
    static bool hasReferences() { return record().hasReferences(); }
    static Value get(const R&) { detail::noSingleValue(name()); }
    static void set(R&, const Value&) { detail::noSingleValue(name()); }
    static void read(R& v, const Json& j, ContentReader& r) { detail::readRecord(&v, record(), j, r); }
    static void copy(R& to, const R& from, const CloneMap* map) {
        to = from;
        if (record().hasReferences()) detail::copyRecordReferences(&to, &from, record(), map);
    }
};

// Vectors and colours are records for the base archive (a grid cell is {"m_X", "m_Y"}, a colour
// {"r", "g", "b", "a"}); content writes them as arrays: [2, 0], [1, 0.5, 0, 1], or a colour as "#RRGGBB[AA]".
template <>
struct RecordDescription<Vec2i> {
    static void describe(RecordBuilder<Vec2i>& r) {
        r.name("Vec2i").field("m_X", &Vec2i::x).field("m_Y", &Vec2i::y);
    }
};
template <>
struct RecordDescription<Vec2> {
    static void describe(RecordBuilder<Vec2>& r) { r.name("Vec2").field("x", &Vec2::x).field("y", &Vec2::y); }
};
template <>
struct RecordDescription<Vec3> {
    static void describe(RecordBuilder<Vec3>& r) {
        r.name("Vec3").field("x", &Vec3::x).field("y", &Vec3::y).field("z", &Vec3::z);
    }
};
template <>
struct RecordDescription<Color> {
    static void describe(RecordBuilder<Color>& r) {
        r.name("Color")
            .field("r", &Color::r)
            .field("g", &Color::g)
            .field("b", &Color::b)
            .field("a", &Color::a);
    }
};

namespace detail {
Vec2i readVec2i(const Json& j);
Vec2 readVec2(const Json& j);
Vec3 readVec3(const Json& j);
Color readColor(const Json& j);
}  // namespace detail

template <>
struct FieldKind<Vec2i> {
    static constexpr KindCategory category = KindCategory::Record;
    static std::string name() { return "Vec2i"; }
    static const RecordInfo& record() { return recordInfo<Vec2i>(); }
    static Value get(const Vec2i& v) { return Value(v); }
    static void set(Vec2i& v, const Value& x) { v = x.toVec2i(); }
    static void read(Vec2i& v, const Json& j, ContentReader&) { v = detail::readVec2i(j); }
};
template <>
struct FieldKind<Vec2> {
    static constexpr KindCategory category = KindCategory::Record;
    static std::string name() { return "Vec2"; }
    static const RecordInfo& record() { return recordInfo<Vec2>(); }
    static Value get(const Vec2& v) { return Value(v); }
    static void set(Vec2& v, const Value& x) { v = x.toVec2(); }
    static void read(Vec2& v, const Json& j, ContentReader&) { v = detail::readVec2(j); }
};
template <>
struct FieldKind<Vec3> {
    static constexpr KindCategory category = KindCategory::Record;
    static std::string name() { return "Vec3"; }
    static const RecordInfo& record() { return recordInfo<Vec3>(); }
    static Value get(const Vec3&) { detail::noSingleValue(name()); }
    static void set(Vec3&, const Value&) { detail::noSingleValue(name()); }
    static void read(Vec3& v, const Json& j, ContentReader&) { v = detail::readVec3(j); }
};
template <>
struct FieldKind<Color> {
    static constexpr KindCategory category = KindCategory::Record;
    static std::string name() { return "Color"; }
    static const RecordInfo& record() { return recordInfo<Color>(); }
    static Value get(const Color&) { detail::noSingleValue(name()); }
    static void set(Color&, const Value&) { detail::noSingleValue(name()); }
    static void read(Color& v, const Json& j, ContentReader&) { v = detail::readColor(j); }
};

// Lists: a JSON array of the element kind. Elements are read in place, so references inside them
// resolve to stable addresses.
template <typename E>
requires(HasFieldKind<E> && !std::is_same_v<E, bool>) struct FieldKind<std::vector<E>> {
    static constexpr KindCategory category = KindCategory::List;
    static std::string name() { return "list of " + kindOf<E>().name(); }
    static const Kind& element() { return kindOf<E>(); }
    static bool hasReferences() { return kindOf<E>().hasReferences(); }
    static Value get(const std::vector<E>&) { detail::noSingleValue(name()); }
    static void set(std::vector<E>&, const Value&) { detail::noSingleValue(name()); }
    static void read(std::vector<E>& v, const Json& j, ContentReader& r) {
        if (!content_json::isArray(j)) content_json::expected("a list", j);
        v.clear();
        v.resize(content_json::size(j));
        for (std::size_t i = 0; i < v.size(); ++i)
            r.within(indexedSegment("", i), [&] { FieldKind<E>::read(v[i], content_json::at(j, i), r); });
    }
    static void copy(std::vector<E>& to, const std::vector<E>& from, const CloneMap* map) {
        if (!hasReferences()) {
            to = from;
            return;
        }
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) kindOf<E>().copy(&to[i], &from[i], map);
    }
};

// References to a scene object (Weak<GameObject>) or to a behaviour (Weak<SomeBehaviour>). In
// content: {"ref": "Abilities/Attack"}, a path from the root of the template being written ("" is
// the root itself), optionally with "class" to choose among several behaviours; or null. When the
// tree is cloned, a reference into the tree points at the clone; any other stays as it is.
template <typename T>
struct FieldKind<Weak<T>> {
    static constexpr KindCategory category = KindCategory::ObjectRef;
    static constexpr bool isObject = std::is_same_v<T, GameObject>;
    static std::string name() {
        if constexpr (isObject)
            return "object reference";
        else
            return "reference to " + std::string(T::staticClass().name());
    }
    static const ClassInfo* targetClass() {
        if constexpr (isObject)
            return nullptr;
        else
            return &T::staticClass();
    }
    static bool hasReferences() { return true; }
    static Value get(const Weak<T>& v) { return Value(static_cast<Object*>(v.get())); }
    static void set(Weak<T>& v, const Value& x) {
        Object* o = x.toObject();
        if (!o) {
            v.reset();
            return;
        }
        T* t = dynamic_cast<T*>(o);
        if (!t) throw GameError("value is not a " + name());
        v = t;
    }
    static void read(Weak<T>& v, const Json& j, ContentReader& r) {
        Weak<T>* slot = &v;
        detail::readObjectReference(
            j, r, targetClass(), [slot](Object* o) { *slot = static_cast<T*>(o); },
            [slot] { slot->reset(); });
    }
    static void copy(Weak<T>& to, const Weak<T>& from, const CloneMap* map) {
        if (map)
            if (Object* o = map->find(static_cast<const Object*>(from.get()))) {
                to = static_cast<T*>(o);
                return;
            }
        to = from;
    }
};

}  // namespace cg
