#pragma once
// The battle objects event records refer to, declared here so that a record's header need not
// include them, and the read-only named property through which conditions and formulas read such
// a reference. The records' describe functions are defined in event_records.cpp, where these
// classes are complete.
#include <string_view>

#include "platform/class_info.h"
#include "platform/object.h"
#include "platform/value.h"

namespace cg {

class NotFloor;
class Floor;
class GridObject;
class CardGrid;
class FlyUI;

// Declares `name` as a read-only property of the record class C that gives the object `member`
// refers to (nothing when it refers to nothing or the object is gone). T must be complete here.
template <typename C, typename T>
void referenceProperty(ClassBuilder<C>& c, std::string_view name, Weak<T> C::*member) {
    c.property(name, [member](C& self) -> Value {
        T* t = (self.*member).get();
        return t ? Value(static_cast<Object*>(t)) : Value();
    });
}

}  // namespace cg
