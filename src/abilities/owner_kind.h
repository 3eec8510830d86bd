#pragma once
// The owner of an asking ability as the kind a predicate or goal getter needs (a grid object, a
// piece, a floor). An owner of another kind, or none, is an authoring error naming the asker.
#include <string>
#include <string_view>

#include "core/entity.h"
#include "platform/error.h"

namespace cg {

template <typename T>
T& ownerAs(Entity* owner, std::string_view asker) {
    if (T* typed = dynamic_cast<T*>(owner)) return *typed;
    throw GameError(std::string(asker) + "的拥有者不是" + std::string(T::staticClass().name()));
}

}  // namespace cg
