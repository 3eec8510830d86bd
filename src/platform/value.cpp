/*
 * Reads a dynamic value as a concrete type, converting only between the kinds each reader lists
 * and throwing GameError for the rest. Null is accepted only by `toObject`.
 */
#include "platform/value.h"

#include <cmath>

namespace cg {
namespace {
// Marked noreturn so that the readers can end with it instead of a return statement.
[[noreturn]] void mismatch(const char* wanted) {
    throw GameError(std::string("value is not ") + wanted);
}
}  // namespace

bool Value::toBool() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i != 0;
    mismatch("a truth value");
}

std::int64_t Value::toInt() const {
    if (auto i = std::get_if<std::int64_t>(&v_)) return *i;
    // Truncation drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    if (auto d = std::get_if<double>(&v_)) return static_cast<std::int64_t>(std::trunc(*d));
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    mismatch("a number");
}

double Value::toDouble() const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (auto i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    mismatch("a number");
}

// The reference points into this value, so it must not outlive it or a new assignment.
const std::string& Value::toText() const {
    if (auto s = std::get_if<std::string>(&v_)) return *s;
    mismatch("a text");
}

Vec2 Value::toVec2() const {
    if (auto v = std::get_if<Vec2>(&v_)) return *v;
    if (auto v = std::get_if<Vec2i>(&v_)) return Vec2(*v);
    mismatch("a 2D vector");
}

// A Vec2 is refused here, although `toVec2` accepts a cell: only the direction that needs no
// rounding is offered.
Vec2i Value::toVec2i() const {
    if (auto v = std::get_if<Vec2i>(&v_)) return *v;
    mismatch("a grid cell");
}

Object* Value::toObject() const {
    if (auto o = std::get_if<Weak<Object>>(&v_)) return o->get();
    if (isNull()) return nullptr;
    mismatch("an object");
}

}  // namespace cg
