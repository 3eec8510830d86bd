/*
 * Checks how the items of a strategy are narrowed by its dataFilter and its filtConditions once
 * installItemStrategyConditions has run. GivenItems supplies a fixed list, updateAndget returns
 * what passes, and resultNames turns that into labels. Pieces and templates are judged, while
 * groups and empty items pass through untouched in each case here.
 */
#include <gtest/gtest.h>

#include "abilities/conditions/common_condition.h"
#include "abilities/filters/not_floor_filter.h"
#include "abilities/item_strategy_conditions.h"
#include "battle/strategies/get_game_item_strategy.h"
#include "core/resource_loader.h"
#include "predicate_board.h"
#include "support/error_text.h"

namespace cg::test {

// A strategy that hands out the items it was given.
class GivenItems : public GetGameItemStrategy {
    CG_CLASS(GivenItems, GetGameItemStrategy)
  public:
    std::vector<GameItem> items;
    // Assigns instead of appending, so earlier content of the list is replaced.
    void addToList(std::vector<GameItem>& list) override { list = items; }
};
CG_DEFINE_CLASS(GivenItems)

namespace {

class ItemStrategyConditionsTest : public PredicateBoardTest {
  protected:
    ItemStrategyConditionsTest() {
        installItemStrategyConditions();
        strategy = &makeObject("Strategy").addBehaviour<GivenItems>();
    }
    // The hook is static and would outlive this fixture, so it is cleared for the tests that
    // follow.
    ~ItemStrategyConditionsTest() override { GetGameItemStrategy::itemPasses = nullptr; }
    std::vector<std::string> resultNames() {
        std::vector<std::string> out;
        for (const GameItem& item : strategy->updateAndget()) {
            // The order matters: an item with a piece is labelled by it even if it also has a
            // prefab.
            if (item.piece)
                out.push_back(item.piece->PrefabName());
            else if (item.prefab)
                out.push_back("template " + item.prefab->name());
            else if (!item.group.empty())
                out.push_back("group");
            else
                out.push_back("empty");
        }
        return out;
    }
    GivenItems* strategy = nullptr;
};

TEST_F(ItemStrategyConditionsTest, TheFilterAndTheConditionsJudgePiecesAndTemplates) {
    NotFloor& knight = place("Knight", 0, 0);
    NotFloor& slime = place("Slime", 1, 0);
    GameItem mage;
    mage.prefab = ResourceLoader::getPrefabNoWarning("Mage");
    GameItem group;
    group.group = {GameItem{}, GameItem{}};
    strategy->items = {GameItem{nullptr, &knight, {}, {}}, GameItem{nullptr, &slime, {}, {}}, mage, group,
                       GameItem{}};
    EXPECT_EQ(resultNames(),
              (std::vector<std::string>{"Knight", "Slime", "template Mage", "group", "empty"}));

    auto players = std::make_shared<NotFloorFilter>();
    // The camp test keeps the Knight and the Mage template and drops the Slime.
    players->isFiltByCamp = true;
    strategy->dataFilter = players;
    EXPECT_EQ(resultNames(), (std::vector<std::string>{"Knight", "template Mage", "group", "empty"}));
    // Inverting swaps the verdict on pieces and templates only; the group and the empty item stay,
    // so the filter is not consulted for them.
    players->isSetNOT = true;
    EXPECT_EQ(resultNames(), (std::vector<std::string>{"Slime", "group", "empty"}));
    players->isSetNOT = false;

    auto notMage = std::make_shared<CommonCondition>();
    notMage->propertyName = "PrefabName";
    notMage->targetValue = "Mage";
    notMage->isSetNOT = true;
    // Filter and conditions must both hold: the Slime falls to the filter, the Mage template to
    // this condition.
    strategy->filtConditions = {notMage};
    EXPECT_EQ(resultNames(), (std::vector<std::string>{"Knight", "group", "empty"}));

    // An authored asset of another class where a filter belongs: an error.
    strategy->dataFilter = notMage;
    // The wrong class is reported when the result is computed, and the error names the field.
    EXPECT_NE(errorOf([&] { strategy->updateResult(); }).find("dataFilter"), std::string::npos);
}

}  // namespace
}  // namespace cg::test
