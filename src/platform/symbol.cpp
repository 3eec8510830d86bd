/*
 * Gives each distinct name a number, its index in one process-wide table that only grows.
 */
#include "platform/symbol.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace cg {
namespace {
struct Table {
    // A deque keeps its strings in place as it grows, so the views used as map keys stay valid.
    std::deque<std::string> names{""};
    std::unordered_map<std::string_view, std::uint32_t> ids{{names.front(), 0}};
};
Table& table() {
    static Table t;
    return t;
}
}  // namespace

Symbol::Symbol(std::string_view name) {
    Table& t = table();
    if (auto it = t.ids.find(name); it != t.ids.end()) {
        id_ = it->second;
        return;
    }
    id_ = static_cast<std::uint32_t>(t.names.size());
    t.names.emplace_back(name);
    // The key must view the stored copy, because the caller's text may not outlive this call.
    t.ids.emplace(t.names.back(), id_);
}

std::string_view Symbol::name() const {
    return table().names[id_];
}

}  // namespace cg
