#pragma once
// Battle classes that event records name before those classes are written, and the bridge through
// which a record's named values reach them.
//
// A record holds such an object as Weak<T> of the class declared below. Reading it by name needs
// the object as an Object, which only the complete class can give; so each class, once it is
// defined, binds itself (in registerBattleClasses, where it is complete):
//
//   LateClass<NotFloor>::bind();
//
// Before a class exists its references can only read as nothing; once it exists but is not bound,
// reading a set reference is an error naming the class. Lists of such references (BeAttackers,
// FlyToucheders, ...) are not named values yet: a Value holds no lists, and a list field needs the
// element's complete class; declare them as fields once the class exists.
#include <string>
#include <string_view>

#include "platform/class_info.h"
#include "platform/error.h"
#include "platform/object.h"
#include "platform/value.h"

namespace cg {

class NotFloor;
class Floor;
class GridObject;
class CardGrid;
class FlyUI;

template <typename T>
struct LateClassName;
template <>
struct LateClassName<NotFloor> {
    static constexpr std::string_view value = "NotFloor";
};
template <>
struct LateClassName<Floor> {
    static constexpr std::string_view value = "Floor";
};
template <>
struct LateClassName<GridObject> {
    static constexpr std::string_view value = "GridObject";
};
template <>
struct LateClassName<CardGrid> {
    static constexpr std::string_view value = "CardGrid";
};
template <>
struct LateClassName<FlyUI> {
    static constexpr std::string_view value = "FlyUI";
};

template <typename T>
class LateClass {
  public:
    // Call where T is complete.
    static void bind() {
        toObject_ = [](T* t) -> Object* { return t; };
    }
    static void unbind() { toObject_ = nullptr; }
    static bool isBound() { return toObject_ != nullptr; }

    // The referenced object as a Value (null when nothing is referenced or it is gone).
    static Value value(const Weak<T>& ref) {
        T* t = ref.get();
        if (!t) return {};
        if (!toObject_)
            throw GameError("class " + std::string(LateClassName<T>::value) +
                            " is not bound: its references cannot be read by name");
        return Value(toObject_(t));
    }

  private:
    static inline Object* (*toObject_)(T*) = nullptr;
};

// Declares `name` as a read-only property of the record class C that gives the object `member`
// refers to.
template <typename C, typename T>
void lateReference(ClassBuilder<C>& c, std::string_view name, Weak<T> C::*member) {
    c.property(name, [member](C& self) { return LateClass<T>::value(self.*member); });
}

}  // namespace cg
