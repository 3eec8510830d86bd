#pragma once
// The item strategies' type filter and conditions (GetGameItemStrategy.dataFilter and
// filtConditions), judged here where the Filter and Condition classes live.
namespace cg {

class GetGameItemStrategy;
struct GameItem;

// Whether the item passes the strategy's filter (its verdict differing from isSetNOT) and every
// one of its conditions. An item is judged as its piece, its object, or, for a template, the first
// Extension on the template's root (the template's root object when it has none); a group of items
// has no single object and passes. An authored filter or condition of another class is an error.
bool itemPassesStrategyConditions(const GetGameItemStrategy& strategy, const GameItem& item);

// Points GetGameItemStrategy::itemPasses at the function above.
void installItemStrategyConditions();

}  // namespace cg
