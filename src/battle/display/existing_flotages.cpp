/*
 * Groups weak references under exact coordinates, so an entry doesn't keep its text alive, and
 * remove must be given the same place as add.
 */
#include "battle/display/existing_flotages.h"

#include <algorithm>

#include "battle/display/flotage.h"

namespace cg {

void ExistingFlotages::add(Vec2 place, Flotage& flotage) {
    places_[place].emplace_back(&flotage);
}

void ExistingFlotages::remove(Vec2 place, const Flotage& flotage) {
    auto it = places_.find(place);
    if (it == places_.end()) return;
    auto& list = it->second;
    // Entries of texts already gone are dropped on the way.
    std::erase_if(list, [&](const Weak<Flotage>& f) { return f == &flotage || !f; });
    // placeCount() and empty() read the map directly, so an emptied list must not stay in it.
    if (list.empty()) places_.erase(it);
}

std::vector<Flotage*> ExistingFlotages::at(Vec2 place) const {
    std::vector<Flotage*> out;
    auto it = places_.find(place);
    if (it == places_.end()) return out;
    // Expired entries are passed over here but stay stored until the next remove at this place.
    for (const Weak<Flotage>& f : it->second)
        if (Flotage* live = f.get()) out.push_back(live);
    return out;
}

}  // namespace cg
