/*
 * Keeps callbacks per event key and order, and runs them on a record. add() and remove() change a
 * copy of the key's lists and swap it in, while notify() goes on with the lists it took at its
 * start.
 */
#include "battle/rules/calculaters.h"

#include <algorithm>

namespace cg {

void Calculaters::add(EventEnums key, int order, Calculater callback) {
    auto& slot = map_[key];
    auto changed = slot ? std::make_shared<OrderMap>(*slot) : std::make_shared<OrderMap>();
    // std::map keeps the orders ascending as they are added.
    (*changed)[order].push_back(std::move(callback));
    slot = std::move(changed);
}

void Calculaters::remove(EventEnums key, int order, const Calculater& callback) {
    auto k = map_.find(key);
    if (k == map_.end()) return;
    auto o = k->second->find(order);
    if (o == k->second->end()) return;
    auto it = std::find(o->second.begin(), o->second.end(), callback);
    if (it == o->second.end()) return;
    auto changed = std::make_shared<OrderMap>(*k->second);
    auto& list = (*changed)[order];
    // The offset found in the old list is applied to the copy: a match at index 2 erases index 2.
    // Of equal callbacks only the first goes, and an emptied order stays as an empty list.
    list.erase(list.begin() + (it - o->second.begin()));
    k->second = std::move(changed);
}

void Calculaters::notify(EventEnums key, EventData& record) const {
    auto k = map_.find(key);
    if (k == map_.end()) return;
    // Holding the lists keeps them as they are now: changes during the walk make new ones.
    const std::shared_ptr<const OrderMap> lists = k->second;
    // Target and scope are checked just before each call, so a target destroyed by an earlier
    // callback is skipped even though the held lists still contain it.
    for (const auto& [order, list] : *lists)
        for (const Calculater& c : list)
            if (!c.isTargetDead() && c.mayAnswer(record)) {
                ++answered_;
                c(record);
            }
}

const Calculaters::OrderMap* Calculaters::get(EventEnums key) const {
    auto k = map_.find(key);
    return k == map_.end() ? nullptr : k->second.get();
}

std::vector<CalculaterScope> Calculaters::scopes(EventEnums key) const {
    std::vector<CalculaterScope> out;
    if (const OrderMap* lists = get(key))
        for (const auto& [order, list] : *lists)
            for (const Calculater& c : list)
                if (!c.isTargetDead()) out.push_back(Calculater::askEveryone ? CalculaterScope{} : c.scope());
    return out;
}

}  // namespace cg
