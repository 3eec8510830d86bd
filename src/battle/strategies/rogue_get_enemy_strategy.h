#pragma once
// RogueGetEnemyStrategy: the enemies of the current wave's distribution, one entry per column
// index, drawn from a run-time copy of its list (the authored one, or
// "CES_Rogue_Theme1_Chapter<c>_Stage<s>"). It keeps the budget left over from turn to turn.
#include <memory>

#include "battle/strategies/get_game_item_strategy.h"

namespace cg {

class PersistentCreateNotFloorStrategyList;

class RogueGetEnemyStrategy : public GetGameItemStrategy {
    CG_CLASS(RogueGetEnemyStrategy, GetGameItemStrategy)
  public:
    std::shared_ptr<PersistentCreateNotFloorStrategyList> strategyList;
    float leaveMaxTotalWorth = 0;

    void addToList(std::vector<GameItem>& list) override;
    std::vector<GameItem> getAllItems() override;
    PersistentCreateNotFloorStrategyList* List();

    static void describe(ClassBuilder<RogueGetEnemyStrategy>& c);

  protected:
    void awake() override;

  private:
    std::shared_ptr<PersistentCreateNotFloorStrategyList> copy_;
};

}  // namespace cg
