/*
 * Redraws an inner strategy until it has enough items, then cuts the collected run into
 * consecutive groups.
 */
#include "battle/strategies/get_item_group.h"

#include <algorithm>

#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(GetItemGroup)

void GetItemGroup::describe(ClassBuilder<GetItemGroup>& c) {
    c.field("strategy", &GetItemGroup::strategy).field("groupSize", &GetItemGroup::groupSize);
}

void GetItemGroup::addToList(std::vector<GameItem>& list) {
    GetGameItemStrategy* inner = strategy.get();
    if (!inner || groupSize <= 0 || condition_Count <= 0) return;
    // For example, 3 groups of 2 want 6 items.
    const std::size_t wanted =
        static_cast<std::size_t>(condition_Count) * static_cast<std::size_t>(groupSize);
    auto refresh = [inner]() -> const std::vector<GameItem>& {
        const std::vector<GameItem>& items = inner->updateAndget();
        if (items.empty()) throw GameError("items 元素个数为0");
        return items;
    };
    std::vector<GameItem> collected;
    // Rounds are capped at 10 per wanted item, 60 for 6, because the inner strategy may keep
    // offering items already collected.
    for (std::size_t round = 0; round < 10 * wanted && collected.size() < wanted; ++round)
        for (const GameItem& item : refresh()) {
            if (collected.size() >= wanted) break;
            if (std::find(collected.begin(), collected.end(), item) == collected.end())
                collected.push_back(item);
        }
    // Fills the rest with repeats. This ends because refresh throws on an empty list, so each
    // round adds at least one item.
    while (collected.size() < wanted)
        for (const GameItem& item : refresh()) {
            if (collected.size() >= wanted) break;
            collected.push_back(item);
        }
    for (std::size_t g = 0; g < static_cast<std::size_t>(condition_Count); ++g) {
        GameItem group;
        // With groupSize 2, group 1 starts at offset 2 and takes items 2 and 3.
        auto first = collected.begin() + static_cast<std::ptrdiff_t>(g * static_cast<std::size_t>(groupSize));
        group.group.assign(first, first + groupSize);
        list.push_back(std::move(group));
    }
}

}  // namespace cg
