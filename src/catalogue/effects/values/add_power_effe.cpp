/*
 * Works out one power change from the owner and applies it to the live goals in turn. delta runs
 * once, before the first wait, so the goals get the same amount even when the owner is itself a
 * goal and its power changes on the way.
 */
#include "catalogue/effects/values/add_power_effe.h"

#include <algorithm>
#include <limits>

#include "catalogue/effects/effect_support.h"

namespace cg {

CG_DEFINE_CLASS(AddPowerEffe)

void AddPowerEffe::describe(ClassBuilder<AddPowerEffe>& c) {
    c.field("howMany", &AddPowerEffe::howMany)
        .field("isNeedFlotage", &AddPowerEffe::isNeedFlotage)
        .field("changeValueStrategy", &AddPowerEffe::changeValueStrategy)
        .field("isSetNegative", &AddPowerEffe::isSetNegative);
}

std::optional<int> AddPowerEffe::delta(Entity* owner) const {
    // An owner is needed even for Fixed, because its UseTimes() scales the amount.
    if (!owner) return std::nullopt;
    int v = howMany;
    if (changeValueStrategy != ValueStrategy::Fixed) {
        auto* piece = dynamic_cast<NotFloor*>(owner);
        if (!piece) return std::nullopt;
        switch (changeValueStrategy) {
            case ValueStrategy::EqualEffecterPower:
                v = piece->power;
                break;
            case ValueStrategy::EqualEffecterExtraValue:
                v = piece->extraValue;
                break;
            case ValueStrategy::EqualEffecterRecoverPower:
                v = piece->recoverPower;
                break;
            // Not reached: the if above lets in only the other strategies.
            case ValueStrategy::Fixed:
                break;
        }
    }
    constexpr long long limit = std::numeric_limits<int>::max();
    // Multiplied in 64 bits and clamped to a symmetric range, so that the negation can't overflow
    // either. An amount of 3 with 2 uses gives 6, or -6 with isSetNegative; 2000000000 with 2 uses
    // is cut to 2147483647.
    const long long d = std::clamp(static_cast<long long>(v) * owner->UseTimes(), -limit, limit);
    return static_cast<int>(isSetNegative ? -d : d);
}

Task AddPowerEffe::effct(Weak<Entity> belongTo, Goals goals, Weak<EventData> /*eventData*/) {
    const std::optional<int> d = delta(belongTo.get());
    // No usable owner ends the effect at once, without the closing frame. A change of 0 is a value
    // and is still applied.
    if (!d) co_return;
    const bool flotage = isNeedFlotage;
    for (const Weak<GridObject>& goal : goals) {
        NotFloor* g = effect_support::livePiece(goal);
        if (!g) continue;
        co_await effect_support::countedOnController(g->addPower(belongTo, *d, flotage),
                                                     "AddPowerEffe.effct");
    }
    co_await nextFrame();
}

}  // namespace cg
