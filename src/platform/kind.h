#pragma once
// Kind: what the engine knows about the type of a named value (a field, a property, an element
// of a list). One Kind object exists per C++ type, made from the traits FieldKind<T>:
//
//   template <> struct FieldKind<MyType> {
//       static constexpr KindCategory category = KindCategory::Custom;
//       static std::string name() { return "MyType"; }
//       static Value get(const MyType& v);                              // read as a Value
//       static void set(MyType& v, const Value& x);                     // write from a Value
//       static void read(MyType& v, const Json& j, ContentReader& r);   // load from content
//       // optional:
//       static void copy(MyType& to, const MyType& from, const CloneMap* map);  // default: assignment
//       static bool hasReferences();        // copy needs the clone map (default: false)
//       static constexpr bool integral;     // numbers: whole
//       static const Kind& element();       // lists: the element's kind (and size/at/resize)
//       static const RecordInfo& record();  // records: their fields
//       static std::span<const EnumValueName> enumValues();
//       static const ClassInfo* targetClass();  // references: the class they must point to
//   };
//
// Errors thrown by get, set and read are GameErrors whose text names the problem; the caller adds
// the file and the field. The categories are what a writer of records (the base archive) needs to
// decide how to store a value; a kind added later by a higher layer uses Custom and is recognised
// by its type().
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/value.h"

namespace cg {

// Content files are read keeping the order of their keys (problems are reported in file order).
using Json = nlohmann::ordered_json;

class ClassInfo;
class CloneMap;
class ContentReader;
class RecordInfo;

enum class KindCategory {
    Number,  // int, float, double (isIntegral tells which)
    Bool,
    Text,
    Enum,       // an enumeration with value names
    Record,     // a plain structure with fields of its own (grid cells, colours, TimesInt)
    List,       // std::vector of another kind
    Asset,      // a shared data asset
    Template,   // a stored template
    ObjectRef,  // a scene object or behaviour, remapped when its tree is cloned
    Callbacks,  // an authored callback list
    Custom,     // anything added later (recognise it by type())
};

std::string_view categoryName(KindCategory category);

struct EnumValueName {
    std::int64_t value;
    std::string_view name;
};

class Kind {
  public:
    virtual ~Kind() = default;
    virtual KindCategory category() const = 0;
    virtual std::string name() const = 0;  // for messages: "int", "Camps", "list of TimesInt", ...
    virtual std::type_index type() const = 0;
    virtual bool isIntegral() const = 0;
    virtual const Kind* element() const = 0;
    virtual const RecordInfo* record() const = 0;
    virtual std::span<const EnumValueName> enumValues() const = 0;
    virtual const ClassInfo* targetClass() const = 0;
    virtual bool hasReferences() const = 0;

    // `value` points to an object of this kind's type.
    virtual Value get(const void* value) const = 0;
    virtual void set(void* value, const Value& from) const = 0;
    virtual void read(void* value, const Json& json, ContentReader& reader) const = 0;
    virtual void copy(void* to, const void* from, const CloneMap* map) const = 0;
    // The byte size of a value when copying it is a plain byte copy (a trivially copyable type
    // without a copy of its own); 0 for the others.
    virtual std::size_t plainCopySize() const = 0;

    // Lists (0 / nullptr for other kinds).
    virtual std::size_t size(const void* list) const = 0;
    virtual void* at(void* list, std::size_t index) const = 0;
    virtual const void* at(const void* list, std::size_t index) const = 0;
    virtual void resize(void* list, std::size_t size) const = 0;
};

template <typename T, typename = void>
struct FieldKind;  // specialised per type; a type without one cannot be a field

template <typename T>
concept HasFieldKind = requires {
    FieldKind<T>::category;
};

namespace detail {
template <typename T>
class KindOf final : public Kind {
    using K = FieldKind<T>;

  public:
    KindCategory category() const override { return K::category; }
    std::string name() const override { return K::name(); }
    std::type_index type() const override { return typeid(T); }
    bool isIntegral() const override {
        if constexpr (requires { K::integral; })
            return K::integral;
        else
            return false;
    }
    const Kind* element() const override {
        if constexpr (requires { K::element(); })
            return &K::element();
        else
            return nullptr;
    }
    const RecordInfo* record() const override {
        if constexpr (requires { K::record(); })
            return &K::record();
        else
            return nullptr;
    }
    std::span<const EnumValueName> enumValues() const override {
        if constexpr (requires { K::enumValues(); })
            return K::enumValues();
        else
            return {};
    }
    const ClassInfo* targetClass() const override {
        if constexpr (requires { K::targetClass(); })
            return K::targetClass();
        else
            return nullptr;
    }
    bool hasReferences() const override {
        if constexpr (requires { K::hasReferences(); })
            return K::hasReferences();
        else
            return false;
    }
    Value get(const void* value) const override { return K::get(*static_cast<const T*>(value)); }
    void set(void* value, const Value& from) const override { K::set(*static_cast<T*>(value), from); }
    void read(void* value, const Json& json, ContentReader& reader) const override {
        K::read(*static_cast<T*>(value), json, reader);
    }
    void copy(void* to, const void* from, const CloneMap* map) const override {
        if constexpr (requires(T & a, const T& b) { K::copy(a, b, map); })
            K::copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
        else
            *static_cast<T*>(to) = *static_cast<const T*>(from);
    }
    std::size_t plainCopySize() const override {
        if constexpr (requires(T & a, const T& b, const CloneMap* m) { K::copy(a, b, m); })
            return 0;
        else if constexpr (std::is_trivially_copyable_v<T>)
            return sizeof(T);
        else
            return 0;
    }
    std::size_t size(const void* list) const override {
        if constexpr (requires { K::element(); })
            return static_cast<const T*>(list)->size();
        else
            return 0;
    }
    void* at(void* list, std::size_t index) const override {
        if constexpr (requires { K::element(); })
            return &static_cast<T*>(list)->at(index);
        else
            return nullptr;
    }
    const void* at(const void* list, std::size_t index) const override {
        if constexpr (requires { K::element(); })
            return &static_cast<const T*>(list)->at(index);
        else
            return nullptr;
    }
    void resize(void* list, std::size_t size) const override {
        if constexpr (requires { K::element(); }) static_cast<T*>(list)->resize(size);
    }
};
}  // namespace detail

// The one Kind of T.
template <typename T>
const Kind& kindOf() {
    static_assert(HasFieldKind<T>, "this type has no FieldKind: it cannot be a named value");
    static const detail::KindOf<T> kind;
    return kind;
}

}  // namespace cg
