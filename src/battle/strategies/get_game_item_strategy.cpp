/*
 * Drives the refresh shared by the item strategies: a derived addToList fills a local list, the
 * itemPasses hook trims it, and the outcome replaces resultList.
 */
#include "battle/strategies/get_game_item_strategy.h"

#include "platform/error.h"

namespace cg {

CG_DEFINE_CLASS(GetGameItemStrategy)

void GetGameItemStrategy::describe(ClassBuilder<GetGameItemStrategy>& c) {
    c.field("condition_Count", &GetGameItemStrategy::condition_Count)
        .field("dataFilter", &GetGameItemStrategy::dataFilter)
        .field("isSaveData", &GetGameItemStrategy::isSaveData)
        .field("filtConditions", &GetGameItemStrategy::filtConditions);
}

const std::vector<GameItem>& GetGameItemStrategy::get() {
    // A saved result counts even when it is empty, so isSaveData stops any further draw through
    // get().
    if (!(isSaveData && hasResult)) updateResult();
    return resultList;
}

const std::vector<GameItem>& GetGameItemStrategy::updateAndget() {
    updateResult();
    return resultList;
}

void GetGameItemStrategy::updateResult() {
    std::vector<GameItem> fresh;
    addToList(fresh);
    if (itemPasses) {
        std::vector<GameItem> kept;
        // Empty items bypass the hook and stay in the list.
        for (GameItem& item : fresh)
            if (item.empty() || itemPasses(*this, item)) kept.push_back(std::move(item));
        fresh = std::move(kept);
    }
    // Assigned last, so an exception from addToList or the hook leaves the previous result in
    // place.
    resultList = std::move(fresh);
    hasResult = true;
}

std::vector<GameItem> GetGameItemStrategy::getAllItems() {
    throw GameError(std::string(className()) + ": getAllItems is not implemented");
}

}  // namespace cg
