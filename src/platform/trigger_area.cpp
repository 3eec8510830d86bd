/*
 * Finds new overlaps between enabled trigger areas. Areas join and leave the list as they are
 * enabled and disabled, and each step tests every pair and compares the result with the pairs of
 * the step before. Handlers are told only after all pairs are tested, so what they change cannot
 * affect the search.
 */
#include "platform/trigger_area.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace cg {

CG_DEFINE_CLASS(TriggerArea)

void TriggerArea::describe(ClassBuilder<TriggerArea>& c) {
    c.field("size", &TriggerArea::size).field("offset", &TriggerArea::offset);
}

void TriggerArea::onEnable() {
    Engine::get().triggers().add(*this);
}

void TriggerArea::onDisable() {
    Engine::get().triggers().remove(*this);
}

namespace {
struct Box {
    Vec2 centre;
    Vec2 half;
};
Box boxOf(const TriggerArea& a) {
    const GameObject& o = a.gameObject();
    Vec3 scale = o.lossyScale();
    // The offset keeps the sign of the scale, so a mirrored object mirrors its offset, while the
    // half sizes are made positive for the overlap test.
    return {o.position().xy() + Vec2{a.offset.x * scale.x, a.offset.y * scale.y},
            {std::abs(a.size.x * scale.x) / 2, std::abs(a.size.y * scale.y) / 2}};
}
}  // namespace

// Boxes overlap when their centres are closer than the sum of the half sizes on both axes: two
// unit boxes meet at distance 0.9 but not at 1.
bool TriggerArea::overlaps(const TriggerArea& other) const {
    Box a = boxOf(*this), b = boxOf(other);
    // Touching edges do not count: areas of neighbouring cells must not meet.
    return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
           std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

void TriggerContacts::add(TriggerArea& area) {
    areas_.emplace_back(&area);
}

void TriggerContacts::remove(TriggerArea& area) {
    // Also drops entries whose area is already gone.
    areas_.erase(
        std::remove_if(areas_.begin(), areas_.end(), [&](auto& w) { return w.get() == &area || !w; }),
        areas_.end());
}

void TriggerContacts::step() {
    areas_.erase(std::remove_if(areas_.begin(), areas_.end(), [](auto& w) { return !w; }), areas_.end());
    std::set<std::pair<std::uint64_t, std::uint64_t>> now;
    std::vector<std::pair<Weak<TriggerArea>, Weak<TriggerArea>>> began;
    for (std::size_t i = 0; i < areas_.size(); ++i)
        for (std::size_t j = i + 1; j < areas_.size(); ++j) {
            TriggerArea* a = areas_[i].get();
            TriggerArea* b = areas_[j].get();
            if (!a || !b || &a->gameObject() == &b->gameObject() || !a->overlaps(*b)) continue;
            std::uint64_t ia = a->instanceId(), ib = b->instanceId();
            // Smaller id first, so a pair has the same key whatever the order of the list.
            std::pair<std::uint64_t, std::uint64_t> key{std::min(ia, ib), std::max(ia, ib)};
            now.insert(key);
            if (!touching_.contains(key)) began.emplace_back(a, b);
        }
    // Replaces the old set, so a pair that parted is forgotten and counts as new when it meets
    // again.
    touching_ = std::move(now);
    auto tell = [](TriggerArea* own, TriggerArea* other) {
        // A weak copy of the list, since a handler may add or destroy behaviours while it is being
        // walked.
        std::vector<Weak<Behaviour>> list;
        for (auto& b : own->gameObject().behaviours()) list.emplace_back(b.get());
        for (auto& ref : list)
            if (Behaviour* b = ref.get(); b && b->isActiveAndEnabled())
                if (auto h = dynamic_cast<TriggerHandler*>(b)) h->onTriggerEnter(*own, *other);
    };
    for (auto& [wa, wb] : began) {
        // Both ends are checked again before each call, because an earlier handler may have
        // destroyed either area.
        if (TriggerArea* a = wa.get(); a && wb) tell(a, wb.get());
        if (TriggerArea* b = wb.get(); b && wa) tell(b, wa.get());
    }
}

}  // namespace cg
