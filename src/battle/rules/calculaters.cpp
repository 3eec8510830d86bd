#include "battle/rules/calculaters.h"

#include <algorithm>

namespace cg {

void Calculaters::add(EventEnums key, int order, Calculater callback) {
    // std::map keeps the orders ascending as they are added.
    map_[key][order].push_back(std::move(callback));
}

void Calculaters::remove(EventEnums key, int order, const Calculater& callback) {
    auto k = map_.find(key);
    if (k == map_.end()) return;
    auto o = k->second.find(order);
    if (o == k->second.end()) return;
    auto& list = o->second;
    auto it = std::find(list.begin(), list.end(), callback);
    if (it != list.end()) list.erase(it);
}

void Calculaters::notify(EventEnums key, EventData& record) const {
    auto k = map_.find(key);
    if (k == map_.end()) return;
    // A callback may register or remove others; run the ones present now.
    const bool small = k->second.size() == 1 && k->second.begin()->second.size() <= 4;
    if (small) {
        std::vector<Calculater> snapshot = k->second.begin()->second;
        for (const Calculater& c : snapshot)
            if (!c.isTargetDead()) c(record);
        return;
    }
    OrderMap snapshot = k->second;
    for (const auto& [order, list] : snapshot)
        for (const Calculater& c : list)
            if (!c.isTargetDead()) c(record);
}

const Calculaters::OrderMap* Calculaters::get(EventEnums key) const {
    auto k = map_.find(key);
    return k == map_.end() ? nullptr : &k->second;
}

}  // namespace cg
