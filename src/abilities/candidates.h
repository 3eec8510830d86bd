#pragma once
// The candidate lists that predicates judge and thin out. Conditions and filters judge any object
// (pieces, floors, the items of a panel), so their lists hold plain objects; typed lists (the grid
// objects a goal getter collects) go through them by conversion. Filtering never adds an element,
// so a converted list comes back with the elements it went in with.
#include <vector>

#include "platform/object.h"

namespace cg {

using Candidates = std::vector<Weak<Object>>;

template <typename T>
Candidates toCandidates(const std::vector<Weak<T>>& list) {
    Candidates candidates;
    candidates.reserve(list.size());
    for (const Weak<T>& element : list) {
        if (T* object = element.get())
            candidates.emplace_back(static_cast<Object*>(object));
        else
            candidates.emplace_back();
    }
    return candidates;
}

template <typename T>
std::vector<Weak<T>> fromCandidates(const Candidates& candidates) {
    std::vector<Weak<T>> list;
    list.reserve(candidates.size());
    for (const Weak<Object>& element : candidates) list.emplace_back(dynamic_cast<T*>(element.get()));
    return list;
}

}  // namespace cg
