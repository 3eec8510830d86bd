#pragma once
// ClassInfo: what a behaviour class declares about itself, once, next to the class: its name, its
// base, how to make one, and the operations callable by name (messages, deferred calls by name,
// authored callbacks). Declare with CG_CLASS in the class and define with CG_DEFINE_CLASS in its
// .cpp; an optional `static void describe(ClassBuilder<Self>&)` adds the operations.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/symbol.h"
#include "platform/value.h"

namespace cg {

class Behaviour;

struct Operation {
    Symbol name;
    std::size_t arity = 0;
    std::function<Value(Behaviour& self, std::span<const Value> args)> call;
};

class ClassInfo {
  public:
    using Factory = std::unique_ptr<Behaviour> (*)();

    ClassInfo(std::string_view name, const ClassInfo* base, Factory factory);

    std::string_view name() const { return name_; }
    const ClassInfo* base() const { return base_; }
    bool isA(const ClassInfo& other) const;
    bool isAbstract() const { return factory_ == nullptr; }
    std::unique_ptr<Behaviour> create() const;

    // Own operations first, then the bases'; a derived class's operation hides a base's one.
    const Operation* findOperation(Symbol name) const;
    const Operation* findOperation(std::string_view name) const { return findOperation(Symbol(name)); }
    // Like findOperation, but a missing name is an error naming the class and the name.
    const Operation& operation(std::string_view name) const;

    void addOperation(Operation op);

  private:
    void buildLookup() const;

    std::string name_;
    const ClassInfo* base_;
    Factory factory_;
    std::vector<Operation> operations_;
    mutable std::vector<std::pair<Symbol, const Operation*>> lookup_;  // sorted, bases merged
    mutable bool lookupBuilt_ = false;
};

template <typename C>
class ClassBuilder {
  public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <typename R, typename... A>
    ClassBuilder& operation(std::string_view name, R (C::*method)(A...)) {
        info_.addOperation(
            {Symbol(name), sizeof...(A), [method](Behaviour& self, std::span<const Value> args) {
                 return invoke(static_cast<C&>(self), method, args, std::index_sequence_for<A...>{});
             }});
        return *this;
    }

  private:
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

namespace detail {
template <typename C>
std::unique_ptr<Behaviour> makeInstance() {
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
ClassInfo makeClassInfo(std::string_view name, const ClassInfo* base) {
    ClassInfo info(name, base, factoryFor<C>());
    if constexpr (requires(ClassBuilder<C> & b) { C::describe(b); }) {
        ClassBuilder<C> builder(info);
        C::describe(builder);
    }
    return info;
}
}  // namespace detail

}  // namespace cg

#define CG_CLASS(Self, Base)                            \
  public:                                               \
    using BaseClass = Base;                             \
    static const ::cg::ClassInfo& staticClass();        \
    const ::cg::ClassInfo& classInfo() const override { \
        return staticClass();                           \
    }                                                   \
                                                        \
  private:

#define CG_DEFINE_CLASS(Self)                                                    \
    const ::cg::ClassInfo& Self::staticClass() {                                 \
        static const ::cg::ClassInfo info =                                      \
            ::cg::detail::makeClassInfo<Self>(#Self, &BaseClass::staticClass()); \
        return info;                                                             \
    }
