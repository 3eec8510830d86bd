#pragma once
// CallbackList: an authored list of calls, each an operation (class_info.h) of a behaviour in the
// same template with its arguments, invoked in order. In content:
//
//   "events": [
//       {"target": "Panel", "operation": "show"},
//       {"target": "Panel/Title", "class": "UiText", "operation": "setFontSize", "args": [30]},
//       {"target": "Hint", "operation": "setActive", "args": [false]}
//   ]
//
// "target" is a path from the template's root ("" for the root); without "class" the call goes
// to the first behaviour of that object whose class has the operation. "setActive" with one truth
// value switches the object itself when none of its behaviours has such an operation. Arguments
// are numbers, texts, truth values, [x, y] vectors, {"ref": path} objects or {"asset": name}.
// When the tree is cloned, targets and object arguments inside it point into the clone.
#include <string>
#include <vector>

#include "platform/field_kind.h"
#include "platform/object.h"
#include "platform/symbol.h"
#include "platform/value.h"

namespace cg {

struct AuthoredCall {
    Weak<Object> target;  // a behaviour, or the scene object itself for "setActive"
    Symbol operation;
    std::vector<Value> args;
};

class CallbackList {
  public:
    std::vector<AuthoredCall> calls;

    bool empty() const { return calls.empty(); }
    // Calls each in order. A target that is gone is skipped with a warning; an error thrown by an
    // operation goes to the caller.
    void invoke() const;
};

namespace detail {
void readCallbacks(CallbackList& list, const Json& j, ContentReader& reader);
void copyCallbacks(CallbackList& to, const CallbackList& from, const CloneMap* map);
}  // namespace detail

template <>
struct FieldKind<CallbackList> {
    static constexpr KindCategory category = KindCategory::Callbacks;
    static std::string name() { return "callback list"; }
    static bool hasReferences() { return true; }
    static Value get(const CallbackList&) { detail::noSingleValue(name()); }
    static void set(CallbackList&, const Value&) { detail::noSingleValue(name()); }
    static void read(CallbackList& v, const Json& j, ContentReader& r) { detail::readCallbacks(v, j, r); }
    static void copy(CallbackList& to, const CallbackList& from, const CloneMap* map) {
        detail::copyCallbacks(to, from, map);
    }
};

}  // namespace cg
