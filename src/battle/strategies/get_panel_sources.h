#pragma once
// Item strategies over what the player owns, read from the panels that keep it: the run's deck
// and the relics held. The panels set the hooks while they live; unset, the source is empty.
#include <functional>

#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

class Object;

class GetNotFloorItemSouces : public GetGameItemStrategy {
    CG_CLASS(GetNotFloorItemSouces, GetGameItemStrategy)
  public:
    int dataSouce = 0;  // 0: the run's deck; any other value gives nothing

    // Deck panel: the cards of the deck (DeckPanel.DeckCards).
    static inline std::function<std::vector<NotFloor*>()> deckCards;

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
