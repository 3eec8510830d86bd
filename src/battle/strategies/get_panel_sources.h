#pragma once
// Item strategies over what the player owns, read from the panels that keep it: the run's deck
// (the deck panel of this layer) and the relics held (the relic panel sets its hook while it
// lives; unset, that source is empty).
#include <functional>

#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

class Object;

class GetNotFloorItemSouces : public GetGameItemStrategy {
    CG_CLASS(GetNotFloorItemSouces, GetGameItemStrategy)
  public:
    int dataSouce = 0;  // 0: the run's deck (DeckPanel.DeckCards); any other value gives nothing

    void addToList(std::vector<GameItem>& list) override;
    static void describe(ClassBuilder<GetNotFloorItemSouces>& c);
};

class GetCurrentRelicSource : public GetGameItemStrategy {
    CG_CLASS(GetCurrentRelicSource, GetGameItemStrategy)
  public:
    // Relic panel: every relic the player holds (RelicPanel.AllRelic).
    static inline std::function<std::vector<Object*>()> allRelics;

    void addToList(std::vector<GameItem>& list) override;
    static void describe(ClassBuilder<GetCurrentRelicSource>&) {}
};

}  // namespace cg
