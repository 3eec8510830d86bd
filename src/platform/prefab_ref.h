/*
 * Wraps a non-owning pointer to a stored template and, through FieldKind, lets the field system
 * get, set and read it. As a Value the reference travels as the template's root object: get hands
 * out that root and set maps it back to its template. Content names the template instead, and read
 * looks it up. The demand for a T on the root is checked by set at once and by read later.
 */
#pragma once
// PrefabRef<T>: a field that names a stored template, optionally one whose root carries a T
// (PrefabRef<NotFloor> for a piece template). In content: {"prefab": "Name"} or null. Clones and
// copies share the template.
#include <memory>
#include <string>

#include "platform/content_template.h"
#include "platform/field_kind.h"

namespace cg {

template <typename T = GameObject>
class PrefabRef {
  public:
    PrefabRef() = default;
    // Implicit, so that set and read can assign a plain pointer. Nothing checks here that the root
    // carries a T.
    PrefabRef(const Template* t) : template_(t) {}

    const Template* get() const { return template_; }
    // Unlike instantiate, this does not test for an unset reference; callers must do so first.
    const Template* operator->() const { return template_; }
    explicit operator bool() const { return template_ != nullptr; }
    std::string_view name() const {
        return template_ ? std::string_view(template_->name()) : std::string_view();
    }

    // The T on the template's root (the root itself for PrefabRef<GameObject>), or nullptr.
    const T* component() const {
        if (!template_) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>)
            return &template_->root();
        else
            return template_->template component<T>();
    }
    std::unique_ptr<GameObject> instantiate() const {
        // An unset reference throws here instead of giving null. The caller owns the returned
        // tree.
        if (!template_) throw GameError("no template is set");
        return template_->instantiate();
    }

    // Compares the pointers, so two references are equal when they name the same template or are
    // both unset.
    friend bool operator==(const PrefabRef&, const PrefabRef&) = default;

  private:
    const Template* template_ = nullptr;
};

namespace detail {
void checkTemplateRoot(const Template* t, const ClassInfo& cls);
}

template <typename T>
struct FieldKind<PrefabRef<T>> {
    static constexpr KindCategory category = KindCategory::Template;
    static constexpr bool isObject = std::is_same_v<T, GameObject>;
    static std::string name() {
        if constexpr (isObject)
            return "template";
        else
            return "template of " + std::string(T::staticClass().name());
    }
    // Null means that the root needs no particular component.
    static const ClassInfo* targetClass() {
        if constexpr (isObject)
            return nullptr;
        else
            return &T::staticClass();
    }
    static Value get(const PrefabRef<T>& v) {
        // Value needs a mutable Object pointer, hence the cast. The object is the shared
        // template's own root, not a copy, so a write through it reaches the template itself.
        return v ? Value(static_cast<Object*>(const_cast<GameObject*>(&v->root()))) : Value();
    }
    static void set(PrefabRef<T>& v, const Value& x) {
        auto* o = dynamic_cast<GameObject*>(x.toObject());
        if (!o) {
            // Null clears the reference, but an object that is not a GameObject is an error.
            if (!x.isNull() && x.toObject()) throw GameError("value is not a template");
            v = {};
            return;
        }
        const Template* t = Template::ofPrototype(o);
        if (!t) throw GameError("object " + o->name() + " is not a stored template");
        // The checks come before the assignment, so a throw leaves the old reference in place.
        if constexpr (!isObject) detail::checkTemplateRoot(t, T::staticClass());
        v = t;
    }
    static void read(PrefabRef<T>& v, const Json& j, ContentReader& r) {
        // Cleared first, so content without a name leaves the field unset instead of keeping its
        // previous template.
        v = {};
        auto templateName = content_json::referenceName(j, "prefab");
        if (!templateName) return;
        const Template* t = r.templateNamed(*templateName);
        v = t;
        // The deferred check captures the template pointer and not v, so it does not depend on the
        // field still being at the same address when it runs.
        if constexpr (!isObject) r.deferCheck([t] { detail::checkTemplateRoot(t, T::staticClass()); });
    }
};

}  // namespace cg
