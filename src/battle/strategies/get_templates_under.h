#pragma once
// Item strategies that offer every template of a folder whose name does not begin with "_":
// the start relics and the forever blessings.
#include <string_view>

#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

// Every template under `folder` whose name does not begin with "_", in store order.
std::vector<GameItem> templatesUnderFolder(std::string_view folder);

class GetStartRelicSource : public GetGameItemStrategy {
    CG_CLASS(GetStartRelicSource, GetGameItemStrategy)
  public:
    void addToList(std::vector<GameItem>& list) override;
    static void describe(ClassBuilder<GetStartRelicSource>&) {}
};

class GetForeverBlessingResource : public GetGameItemStrategy {
    CG_CLASS(GetForeverBlessingResource, GetGameItemStrategy)
  public:
    void addToList(std::vector<GameItem>& list) override;
    static void describe(ClassBuilder<GetForeverBlessingResource>&) {}
};

}  // namespace cg
