#pragma once
// ClassInfo: what a class of behaviours or data assets declares about itself, once, next to the
// class: its name, its base, how to make one, its fields, its properties and the operations
// callable by name (messages, deferred calls by name, authored callbacks). That one table serves
// content loading, cloning, saving, introductions, value strategies and conditions.
//
// Declare with CG_CLASS in the class and define with CG_DEFINE_CLASS in its .cpp; an optional
// `static void describe(ClassBuilder<Self>&)` lists the named values:
//
//   void NotFloor::describe(ClassBuilder<NotFloor>& c) {
//       c.field("power", &NotFloor::power)                 // in declaration order
//           .field("camp", &NotFloor::camp)
//           .privateField("powerFlotage", &NotFloor::powerFlotage)
//           .property("Power", &NotFloor::Power, &NotFloor::setPower)
//           .property("IsInBattleField", &NotFloor::IsInBattleField)   // read-only
//           .operation("OnTurnEnd", &NotFloor::onTurnEnd);
//   }
//
// Only declared fields are read from content and copied when a tree is cloned; everything else of
// a clone keeps the value its constructor gives. A field's kind comes from its C++ type (kind.h,
// field_kind.h); a type without a FieldKind does not compile as a field.
#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/error.h"
#include "platform/field_kind.h"
#include "platform/fields.h"
#include "platform/symbol.h"
#include "platform/value.h"

namespace cg {

class Behaviour;
class Object;

struct Operation {
    Symbol name;
    std::size_t arity = 0;
    std::function<Value(Object& self, std::span<const Value> args)> call;
};

class ClassInfo {
  public:
    using Factory = std::unique_ptr<Object> (*)();
    using Describer = void (*)(ClassInfo&);

    ClassInfo(std::string_view name, const ClassInfo* base, Factory factory, Describer describe = nullptr);
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    std::string_view name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool isA(const ClassInfo& other) const;
    bool isAbstract() const { return factory_ == nullptr; }
    // A new default object of this class; an abstract class is an error.
    std::unique_ptr<Object> createObject() const;
    // The same for a behaviour class (an error for a data asset class).
    std::unique_ptr<Behaviour> create() const;

    // Fields: this class's own, in declaration order; all, own first, then each base from the
    // nearest (the order of the base archive).
    const std::vector<FieldInfo>& ownFields() const { return fields_; }
    const std::vector<const FieldInfo*>& fields() const;
    // The fields a base archive saves: this class's own (private ones too), then the non-private
    // fields of each base from the nearest, a name taken by a nearer class hiding a farther field.
    const std::vector<const FieldInfo*>& archiveFields() const;
    // How a clone copies the fields of an object of exactly this class: each field as a place
    // inside the object, the plain ones (plainCopySize) first with neighbours merged into one
    // byte copy, then the others in field order. The places are measured once on `sample`, an
    // object of exactly this class (cloneTree refuses others), and hold for all its objects.
    struct FieldCopy {
        std::ptrdiff_t offset;
        std::size_t plainSize;  // bytes of a plain copy; 0: kind->copy
        const Kind* kind;
    };
    const std::vector<FieldCopy>& fieldCopies(const Object& sample) const;
    // A field of this class or of a base (a derived class's field hides a base's of the same name).
    const FieldInfo* findField(std::string_view name) const;
    // Like findField, but a missing name is an error naming the class and the name.
    const FieldInfo& field(std::string_view name) const;

    const std::vector<PropertyInfo>& ownProperties() const { return properties_; }
    const PropertyInfo* findProperty(std::string_view name) const;
    const PropertyInfo& property(std::string_view name) const;

    // Own operations first, then the bases'; a derived class's operation hides a base's one.
    const Operation* findOperation(Symbol name) const;
    const Operation* findOperation(std::string_view name) const { return findOperation(Symbol(name)); }
    // Like findOperation, but a missing name is an error naming the class and the name.
    const Operation& operation(std::string_view name) const;
    // The mask bits (Symbol::maskBit) of every operation name of this class and its bases.
    std::uint64_t operationMask() const {
        if (!lookupBuilt_) buildLookup();
        return operationMask_;
    }

    void addOperation(Operation op);
    void addField(FieldInfo field);
    void addProperty(PropertyInfo property);

    // Checks of an object's authored values, run after content filled it in: the bases' first.
    using Check = std::function<void(const Object& self, FieldReport& report)>;
    void addCheck(Check check) { checks_.push_back(std::move(check)); }
    void runChecks(const Object& self, FieldReport& report) const;
    // The field declared last (what `.range` applies to); an error when there is none.
    FieldInfo& lastField();

  private:
    void buildLookup() const;
    void buildFieldLookup() const;

    std::string name_;
    const ClassInfo* base_;
    Factory factory_;
    std::vector<Operation> operations_;
    std::vector<FieldInfo> fields_;
    std::vector<PropertyInfo> properties_;
    std::vector<Check> checks_;
    mutable std::vector<std::pair<Symbol, const Operation*>> lookup_;  // sorted, bases merged
    mutable std::uint64_t operationMask_ = 0;
    mutable bool lookupBuilt_ = false;
    mutable std::vector<const FieldInfo*> allFields_;
    mutable std::vector<const FieldInfo*> archiveFields_;
    mutable std::vector<std::pair<std::string_view, const FieldInfo*>> fieldLookup_;  // sorted, bases merged
    mutable bool fieldsBuilt_ = false;
    mutable std::vector<FieldCopy> fieldCopies_;
    mutable bool fieldCopiesBuilt_ = false;
};

template <typename C>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <typename R, typename... A>
    ClassBuilder& operation(std::string_view name, R (C::*method)(A...)) {
        info_.addOperation({Symbol(name), sizeof...(A), [method](Object& self, std::span<const Value> args) {
                                return invoke(static_cast<C&>(self), method, args,
                                              std::index_sequence_for<A...>{});
                            }});
        return *this;
    }

    // A field: read from content, copied by clones, saved by the base archive, named by value
    // strategies. A member of a base class may be given too (it is then declared by this class).
    template <typename M, typename D>
    requires std::derived_from<C, D> ClassBuilder& field(std::string_view name, M D::*member) {
        info_.addField(FieldInfo::make<Object, C, M>(name, static_cast<M C::*>(member), false));
        return *this;
    }
    // The same for a private field: the base archive of a derived class leaves it out, and lookups
    // of public fields do not see it.
    template <typename M, typename D>
    requires std::derived_from<C, D> ClassBuilder& privateField(std::string_view name, M D::*member) {
        info_.addField(FieldInfo::make<Object, C, M>(name, static_cast<M C::*>(member), true));
        return *this;
    }
    // The authored domain of the number field declared just before.
    ClassBuilder& range(double min, double max) {
        info_.lastField().setRange({min, max});
        return *this;
    }
    // A check of the authored values of an object of this class (see fields.h).
    template <typename F>
    ClassBuilder& check(F fn) {
        info_.addCheck([fn](const Object& self, FieldReport& report) {
            fn(static_cast<const C&>(self), report);
        });
        return *this;
    }

    // A property: a getter (a const or non-const member function without arguments) and an
    // optional setter (a member function of one argument).
    template <typename G>
    ClassBuilder& property(std::string_view name, G getter) {
        return addProperty(name, getter, PropertyInfo::Setter{});
    }
    template <typename G, typename D, typename A>
    requires std::derived_from<C, D> ClassBuilder& property(std::string_view name, G getter,
                                                            void (D::*setter)(A)) {
        PropertyInfo::Setter set = [setter](Object& self, const Value& v) {
            (static_cast<C&>(self).*setter)(ValueConvert<std::decay_t<A>>::from(v));
        };
        return addProperty(name, getter, std::move(set));
    }

  private:
    template <typename G>
    ClassBuilder& addProperty(std::string_view name, G getter, PropertyInfo::Setter set) {
        using R = std::decay_t<std::invoke_result_t<G, C&>>;
        const Kind* kind = nullptr;
        if constexpr (HasFieldKind<R>) kind = &kindOf<R>();
        PropertyInfo::Getter get = [getter](const Object& self) -> Value {
            return ValueConvert<R>::to(std::invoke(getter, static_cast<C&>(const_cast<Object&>(self))));
        };
        info_.addProperty(PropertyInfo(std::string(name), kind, std::move(get), std::move(set)));
        return *this;
    }

    template <typename R, typename... A, std::size_t... I>
    static Value invoke(C& self, R (C::*method)(A...), std::span<const Value> args,
                        std::index_sequence<I...>) {
        if (args.size() < sizeof...(A))
            throw GameError("operation needs " + std::to_string(sizeof...(A)) + " arguments");
        if constexpr (std::is_void_v<R>) {
            (self.*method)(ValueConvert<std::decay_t<A>>::from(args[I])...);
            return {};
        } else {
            return ValueConvert<std::decay_t<R>>::to(
                (self.*method)(ValueConvert<std::decay_t<A>>::from(args[I])...));
        }
    }
    ClassInfo& info_;
};

// Named values of an object by name (an object is a behaviour or a data asset: anything with
// classInfo()). A missing name is an error naming the class and the name.
template <typename T>
Value getField(const T& object, std::string_view name) {
    return object.classInfo().field(name).get(object);
}
template <typename T>
void setField(T& object, std::string_view name, const Value& value) {
    object.classInfo().field(name).set(object, value);
}
template <typename T>
Value getProperty(const T& object, std::string_view name) {
    return object.classInfo().property(name).get(object);
}
template <typename T>
void setProperty(T& object, std::string_view name, const Value& value) {
    object.classInfo().property(name).set(object, value);
}

namespace detail {
template <typename C>
std::unique_ptr<Object> makeInstance() {
    return std::make_unique<C>();
}
template <typename C>
constexpr ClassInfo::Factory factoryFor() {
    if constexpr (std::is_abstract_v<C> || !std::is_default_constructible_v<C>)
        return nullptr;
    else
        return &makeInstance<C>;
}
template <typename C>
constexpr ClassInfo::Describer describerFor() {
    if constexpr (requires(ClassBuilder<C> & b) { C::describe(b); })
        return [](ClassInfo& info) {
            ClassBuilder<C> builder(info);
            C::describe(builder);
        };
    else
        return nullptr;
}
}  // namespace detail

}  // namespace cg

#define CG_CLASS(Self, Base)                            \
  public:                                               \
    using BaseClass = Base;                             \
    using DeclaredClass = Self;                         \
    static const ::cg::ClassInfo& staticClass();        \
    const ::cg::ClassInfo& classInfo() const override { \
        return staticClass();                           \
    }                                                   \
                                                        \
  private:

#define CG_DEFINE_CLASS(Self)                                                  \
    const ::cg::ClassInfo& Self::staticClass() {                               \
        static const ::cg::ClassInfo info(#Self, &BaseClass::staticClass(),    \
                                          ::cg::detail::factoryFor<Self>(),    \
                                          ::cg::detail::describerFor<Self>()); \
        return info;                                                           \
    }
