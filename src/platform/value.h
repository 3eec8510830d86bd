/*
 * Carries one of eight kinds of content between typed C++ code and calls made by name.
 * Constructors fold the C++ types into those kinds, the readers turn them back or throw, and
 * `ValueConvert` picks the matching pair at compile time for a parameter or result type. Its
 * primary template is left undefined, so a type without a specialisation does not compile.
 */
#pragma once
// Value: the dynamic value that travels through named operations (messages, deferred calls by
// name, authored callbacks) and named fields. Numbers are kept as int64 or double; enumerations
// travel as their number.
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/error.h"
#include "platform/object.h"
#include "platform/vec.h"

namespace cg {

// The constructors are implicit on purpose of use: a plain number, text, vector or object can be
// passed where a Value is expected.
class Value {
  public:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2, Vec2i, Weak<Object>>;

    Value() = default;
    Value(bool b) : v_(b) {}
    // Every integer type except bool lands in int64, so readers deal with a single integer kind.
    template <typename I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) Value(I i)
        : v_(static_cast<std::int64_t>(i)) {}
    template <typename E>
    requires std::is_enum_v<E> Value(E e) : v_(static_cast<std::int64_t>(e)) {}
    Value(double d) : v_(d) {}
    Value(float f) : v_(static_cast<double>(f)) {}
    Value(std::string s) : v_(std::move(s)) {}
    // Needed because a string literal would otherwise convert to bool, a built-in conversion that
    // wins over building a std::string.
    Value(const char* s) : v_(std::string(s)) {}
    Value(Vec2 v) : v_(v) {}
    Value(Vec2i v) : v_(v) {}
    // Objects are held weakly, so a value does not keep its object alive. A null pointer stored
    // here is not `isNull`, which tests only for the empty kind, yet `toObject` handles both.
    Value(Object* o) : v_(Weak<Object>(o)) {}
    Value(Weak<Object> o) : v_(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    // A bool is not a number here, although `toInt` accepts one.
    bool isNumber() const {
        return std::holds_alternative<std::int64_t>(v_) || std::holds_alternative<double>(v_);
    }
    const Storage& storage() const { return v_; }

    bool toBool() const;
    std::int64_t toInt() const;  // doubles truncate toward zero
    double toDouble() const;
    const std::string& toText() const;
    Vec2 toVec2() const;
    Vec2i toVec2i() const;
    Object* toObject() const;  // nullptr when null or the object is gone

    // The kind is compared before the content, so an integer 1 and a double 1.0 are unequal.
    friend bool operator==(const Value&, const Value&) = default;

  private:
    Storage v_;
};

// Conversion of a C++ parameter or result type from and to Value, used when binding operations.
template <typename T, typename = void>
struct ValueConvert;

template <>
struct ValueConvert<Value> {
    // Passes the value through untouched; the reference is good only as long as the argument.
    static const Value& from(const Value& v) { return v; }
    static Value to(Value v) { return v; }
};
template <>
struct ValueConvert<bool> {
    static bool from(const Value& v) { return v.toBool(); }
    static Value to(bool b) { return b; }
};
template <typename I>
struct ValueConvert<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    // Reads through `toInt`, so a double argument of 2.7 reaches an integer parameter as 2.
    static I from(const Value& v) { return static_cast<I>(v.toInt()); }
    static Value to(I i) { return i; }
};
template <typename E>
struct ValueConvert<E, std::enable_if_t<std::is_enum_v<E>>> {
    // The number is cast without a check that the enumeration names it.
    static E from(const Value& v) { return static_cast<E>(v.toInt()); }
    static Value to(E e) { return e; }
};
template <typename F>
struct ValueConvert<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static F from(const Value& v) { return static_cast<F>(v.toDouble()); }
    // Widened to double, the one floating kind that is stored.
    static Value to(F f) { return static_cast<double>(f); }
};
template <>
struct ValueConvert<std::string> {
    static std::string from(const Value& v) { return v.toText(); }
    static Value to(std::string s) { return s; }
};
template <>
struct ValueConvert<Vec2> {
    static Vec2 from(const Value& v) { return v.toVec2(); }
    static Value to(Vec2 x) { return x; }
};
template <>
struct ValueConvert<Vec2i> {
    static Vec2i from(const Value& v) { return v.toVec2i(); }
    static Value to(Vec2i x) { return x; }
};
template <typename T>
struct ValueConvert<T*, std::enable_if_t<std::is_base_of_v<Object, T>>> {
    static T* from(const Value& v) {
        Object* o = v.toObject();
        // Null and vanished objects both arrive as nullptr, so a bound operation must expect it;
        // only a live object of another class throws.
        if (!o) return nullptr;
        T* t = dynamic_cast<T*>(o);
        if (!t) throw GameError("value is not an object of the expected class");
        return t;
    }
    static Value to(T* t) { return Value(static_cast<Object*>(t)); }
};

}  // namespace cg
