#include "platform/class_info.h"

#include <algorithm>

#include "platform/behaviour.h"

namespace cg {

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* base, Factory factory)
    : name_(name), base_(base), factory_(factory) {}

bool ClassInfo::isA(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base_)
        if (c == &other) return true;
    return false;
}

std::unique_ptr<Behaviour> ClassInfo::create() const {
    if (!factory_) throw GameError("class " + name_ + " is abstract and cannot be created");
    return factory_();
}

void ClassInfo::addOperation(Operation op) {
    operations_.push_back(std::move(op));
    lookupBuilt_ = false;
}

void ClassInfo::buildLookup() const {
    lookup_.clear();
    for (const ClassInfo* c = this; c; c = c->base_)
        for (const Operation& op : c->operations_)
            if (std::none_of(lookup_.begin(), lookup_.end(), [&](auto& e) { return e.first == op.name; }))
                lookup_.emplace_back(op.name, &op);
    std::sort(lookup_.begin(), lookup_.end(), [](auto& a, auto& b) { return a.first < b.first; });
    lookupBuilt_ = true;
}

const Operation* ClassInfo::findOperation(Symbol name) const {
    if (!lookupBuilt_) buildLookup();
    auto it = std::lower_bound(lookup_.begin(), lookup_.end(), name,
                               [](const auto& e, Symbol n) { return e.first < n; });
    return it != lookup_.end() && it->first == name ? it->second : nullptr;
}

const Operation& ClassInfo::operation(std::string_view name) const {
    if (const Operation* op = findOperation(name)) return *op;
    throw GameError("class " + name_ + " has no operation " + std::string(name));
}

}  // namespace cg
