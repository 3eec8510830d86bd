#pragma once
// CloneMap: while a tree is cloned, which object of the source became which object of the copy.
// Field kinds use it to point references that stay inside the copied tree at the copy; anything
// not in the map (other trees, data assets, templates) is kept as it is.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/object.h"
#include "platform/value.h"

namespace cg {

class CloneMap {
  public:
    void add(const Object& source, Object& copy) {
        pairs_.emplace_back(&source, &copy);
        sorted_ = false;
    }
    // The copy of `source`, or nullptr when it was not part of the cloned tree.
    Object* find(const Object* source) const {
        if (!source || pairs_.empty()) return nullptr;
        if (pairs_.size() <= kLinear) {
            for (const auto& [from, to] : pairs_)
                if (from == source) return to;
            return nullptr;
        }
        if (!sorted_) {
            std::sort(pairs_.begin(), pairs_.end());
            sorted_ = true;
        }
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), source,
                                   [](const auto& p, const Object* s) { return p.first < s; });
        return it != pairs_.end() && it->first == source ? it->second : nullptr;
    }
    // A value with its object reference moved into the copy (other values unchanged).
    Value remap(const Value& value) const {
        if (auto ref = std::get_if<Weak<Object>>(&value.storage()))
            if (Object* copy = find(ref->get())) return Value(copy);
        return value;
    }
    void reserve(std::size_t n) { pairs_.reserve(n); }
    void clear() {
        pairs_.clear();
        sorted_ = true;
    }

  private:
    static constexpr std::size_t kLinear = 24;  // small trees: a scan beats sorting
    mutable std::vector<std::pair<const Object*, Object*>> pairs_;
    mutable bool sorted_ = true;
};

}  // namespace cg
