#pragma once
// GetGameItemStrategy: a scene behaviour that produces a list of items for a panel or the battle
// (cards, enemies, neutral pieces, relics, groups of those). updateResult() lets the kind fill a
// fresh list, then keeps what the type filter and the conditions pass.
#include <functional>
#include <memory>
#include <vector>

#include "battle/strategies/game_item.h"
#include "platform/asset.h"
#include "platform/behaviour.h"

namespace cg {

class GetGameItemStrategy : public Behaviour {
    CG_CLASS(GetGameItemStrategy, Behaviour)
  public:
    int condition_Count = 99999;
    // The type filter (a Filter) and the conditions (Conditions) every item must meet; the
    // abilities layer, which knows those classes, judges them through itemPasses.
    std::shared_ptr<Asset> dataFilter;
    bool isSaveData = false;
    std::vector<std::shared_ptr<Asset>> filtConditions;

    // Whether an item passes dataFilter and filtConditions; set by the abilities layer. Unset:
    // every item passes.
    static inline std::function<bool(const GetGameItemStrategy&, const GameItem&)> itemPasses;

    // The last result (reused when isSaveData and one exists), a fresh one, or a refresh.
    const std::vector<GameItem>& get();
    const std::vector<GameItem>& updateAndget();
    void updateResult();
    const std::vector<GameItem>& ResultList() const { return resultList; }
    int Condition_Count() const { return condition_Count; }

    // Fills the raw items.
    virtual void addToList(std::vector<GameItem>& list) = 0;
    // Every item the strategy could produce; only the enemy strategy knows.
    virtual std::vector<GameItem> getAllItems();

    static void describe(ClassBuilder<GetGameItemStrategy>& c);

  protected:
    std::vector<GameItem> resultList;
    bool hasResult = false;
};

}  // namespace cg
