#pragma once
// GetItemGroup: groups of distinct items from another strategy: condition_Count groups of
// groupSize, distinct items first, repeats only when the inner strategy cannot offer enough.
#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

class GetItemGroup : public GetGameItemStrategy {
    CG_CLASS(GetItemGroup, GetGameItemStrategy)
  public:
    Weak<GetGameItemStrategy> strategy;
    int groupSize = 2;

    // Fails with "items 元素个数为0" when the inner strategy gives nothing.
    void addToList(std::vector<GameItem>& list) override;

    static void describe(ClassBuilder<GetItemGroup>& c);
};

}  // namespace cg
