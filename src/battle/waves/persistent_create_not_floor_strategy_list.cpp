/*
 * Picks entries from a weighted list and keeps their limits in step with the run. The public draws
 * first pull the shared counts in through syncLimitCounts, then choose candidates and hand their
 * indices to draw. draw writes the new count back to RunState, where other copies with the same
 * asset name find it at their next sync.
 */
#include "battle/waves/persistent_create_not_floor_strategy_list.h"

#include <cmath>
#include <numeric>

#include "battle/not_floor.h"
#include "battle/run_state.h"
#include "battle/scene_controller.h"
#include "platform/content_template.h"
#include "platform/error.h"
#include "platform/log.h"

namespace cg {

CG_DEFINE_CLASS(PersistentCreateNotFloorStrategyList)

void PersistentCreateNotFloorStrategyList::describe(ClassBuilder<PersistentCreateNotFloorStrategyList>& c) {
    c.field("list", &PersistentCreateNotFloorStrategyList::list);
}

void PersistentCreateNotFloorStrategyList::syncLimitCounts() {
    // A list made in code has no name and no copies: its counts are its own entries'.
    if (assetName().empty()) return;
    // The position in the list is the key of the shared count, so reordering entries would attach
    // saved counts to the wrong ones.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].isLimitCount)
            list[i].limitCount = RunState::current().limitedDraws.left(assetName(), i, list[i].limitCount);
}

const CreateNotFloorStrategy* PersistentCreateNotFloorStrategyList::draw(
    const std::vector<std::size_t>& candidates, bool nothingWhenAllZero) {
    if (candidates.empty()) return nullptr;
    float sum = 0;
    for (std::size_t i : candidates) sum += list[i].Probability();
    // Fractions are cut off: weights 0.4 and 0.5 sum to 0.9, giving a total of 0, which counts as
    // no weight.
    int total = static_cast<int>(sum);
    if (total <= 0 && nothingWhenAllZero) return nullptr;
    if (sum == 0) log::warn("{}所有的概率都为0", assetName());
    if (total <= 0) throw GameError("概率不能全为0");
    int a = 0;
    if (SceneController* sc = SceneController::SC()) {
        a = sc->RandomValueGenerator().range(total);
    } else {
        Random fallback(0);  // a generator is costly to seed: only without a battle
        a = fallback.range(total);
    }
    float s = 0;
    for (std::size_t i : candidates) {
        float p = list[i].Probability();
        // Each entry owns a span as wide as its weight. Weights 3, 2 and 5 give a in 0..9; a = 4
        // misses the first span, 0 to 3, and hits the second, 3 to 5. An entry of weight 0 has an
        // empty span and is never chosen.
        if (s <= static_cast<float>(a) && static_cast<float>(a) < s + p) {
            CreateNotFloorStrategy& chosen = list[i];
            // Runs for unlimited entries too, where Probability() ignores the counter.
            --chosen.limitCount;
            if (chosen.isLimitCount && !assetName().empty())
                RunState::current().limitedDraws.setLeft(assetName(), i, chosen.limitCount);
            return &chosen;
        }
        s += p;
    }
    return nullptr;
}

// Offers every entry, and throws when a non-empty list has no weight left. The returned pointer
// refers into list, so it is valid only while list is not resized.
const CreateNotFloorStrategy* PersistentCreateNotFloorStrategyList::nextStrategy() {
    syncLimitCounts();
    std::vector<std::size_t> all(list.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    return draw(all, false);
}

const Template* PersistentCreateNotFloorStrategyList::next() {
    const CreateNotFloorStrategy* s = nextStrategy();
    return s ? s->notFloor.get() : nullptr;
}

const Template* PersistentCreateNotFloorStrategyList::next(float maxWorth) {
    syncLimitCounts();
    std::vector<std::size_t> fitting;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Template* t = list[i].notFloor.get();
        const NotFloor* piece = t ? t->component<NotFloor>() : nullptr;
        // Entries without a template or a NotFloor component are never candidates.
        if (piece && piece->worth <= maxWorth) fitting.push_back(i);
    }
    // The whole list with no weight left is the authoring error; a budget that only excludes the
    // weighted entries draws nothing.
    float whole = 0;
    for (const CreateNotFloorStrategy& e : list) whole += e.Probability();
    // If the list weighs 8 but the affordable entries weigh 0, the result is null; if the whole
    // list weighs 0 and some entry is affordable, draw throws. With no affordable entry it is null
    // either way.
    const CreateNotFloorStrategy* s = draw(fitting, static_cast<int>(whole) > 0);
    return s ? s->notFloor.get() : nullptr;
}

std::vector<const Template*> PersistentCreateNotFloorStrategyList::AllNotFloor() const {
    std::vector<const Template*> out;
    // Ignores weights and limits and spends no draws; an entry without a template contributes a
    // null.
    for (const CreateNotFloorStrategy& s : list) out.push_back(s.notFloor.get());
    return out;
}

}  // namespace cg
