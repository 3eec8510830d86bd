/*
 * Judges a game item against a strategy's authored filter and conditions, and hooks that judgement
 * into GetGameItemStrategy. The item is first reduced to one object, which then has to pass every
 * check.
 */
#include "abilities/item_strategy_conditions.h"

#include <string>

#include "abilities/conditions/condition.h"
#include "abilities/filters/filter.h"
#include "battle/not_floor.h"
#include "battle/strategies/get_game_item_strategy.h"
#include "platform/content_template.h"
#include "platform/error.h"

namespace cg {

namespace {

// The first one set wins: piece, then object, then template. An item with none of them gives
// nullptr, which goes on to the checks.
const Object* itemObject(const GameItem& item) {
    if (NotFloor* piece = item.piece.get()) return piece;
    if (Object* object = item.object.get()) return object;
    if (item.prefab) {
        if (const Extension* extension = item.prefab->component<Extension>()) return extension;
        return &item.prefab->root();
    }
    return nullptr;
}

}  // namespace

bool itemPassesStrategyConditions(const GetGameItemStrategy& strategy, const GameItem& item) {
    // A group passes before the filter is even looked at.
    if (!item.group.empty() && !item.piece && !item.prefab && !item.object) return true;
    const Object* object = itemObject(item);
    if (strategy.dataFilter) {
        const auto* filter = dynamic_cast<const Filter*>(strategy.dataFilter.get());
        if (!filter) throw GameError(std::string(strategy.className()) + ".dataFilter不是Filter");
        // With isSetNOT false a legal object passes; with it true the same object is refused.
        if (filter->isLegal(object) == filter->isSetNOT) return false;
    }
    for (const auto& asset : strategy.filtConditions) {
        // An empty entry is skipped, so it refuses nothing.
        if (!asset) continue;
        auto condition = std::dynamic_pointer_cast<Condition>(asset);
        if (!condition)
            throw GameError(std::string(strategy.className()) + ".filtConditions里有不是Condition的");
        // The conditions only read the object; a template's prototype is judged in place.
        if (!Condition::isLegal(ConditionList{condition}, const_cast<Object*>(object))) return false;
    }
    return true;
}

void installItemStrategyConditions() {
    GetGameItemStrategy::itemPasses = &itemPassesStrategyConditions;
}

}  // namespace cg
