#pragma once
// RogueGetNFEEStrategy: one non-enemy piece made by a weighted draw from a run-time copy of its
// list (the authored one, or "CNFEES_Rogue_Theme1_Chapter<c>").
#include <memory>

#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

class PersistentCreateNotFloorStrategyList;

class RogueGetNFEEStrategy : public GetGameItemStrategy {
    CG_CLASS(RogueGetNFEEStrategy, GetGameItemStrategy)
  public:
    std::shared_ptr<PersistentCreateNotFloorStrategyList> strategyList;

    void addToList(std::vector<GameItem>& list) override;
    PersistentCreateNotFloorStrategyList* List();

    static void describe(ClassBuilder<RogueGetNFEEStrategy>& c);

  protected:
    void awake() override;

  private:
    std::shared_ptr<PersistentCreateNotFloorStrategyList> copy_;
};

}  // namespace cg
