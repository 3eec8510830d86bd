#pragma once
// GetCardItemByChapter: distinct level-1 player cards drawn by the rarity weights of the current
// chapter (the weight at index i belongs to rarity i + 1).
#include <map>
#include <utility>
#include <vector>

#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

class GetCardItemByChapter : public GetGameItemStrategy {
    CG_CLASS(GetCardItemByChapter, GetGameItemStrategy)
  public:
    std::vector<int> chapter1percent;
    std::vector<int> chapter2percent;
    std::vector<int> chapter3percent;

    void addToList(std::vector<GameItem>& list) override;

    static void describe(ClassBuilder<GetCardItemByChapter>& c);

  private:
    std::map<int, std::vector<std::pair<int, int>>> chapterRarityWeights_;
};

}  // namespace cg
