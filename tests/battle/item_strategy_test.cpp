// Item strategies: groups of distinct items, the enemy strategy's list of every possible enemy, and
// the kinds that cannot list everything.
#include <gtest/gtest.h>

#include "core/battle_random.h"

#include "battle/deck/deck_panel.h"
#include "battle/piece_catalogue.h"
#include "battle/strategies/get_card_item_by_chapter.h"
#include "battle/strategies/get_item_group.h"
#include "battle/strategies/get_panel_sources.h"
#include "battle/strategies/get_templates_under.h"
#include "battle/strategies/rogue_get_enemy_strategy.h"
#include "battle/waves/stage_standing.h"
#include "battle_scene.h"
#include "core/resource_loader.h"
#include "platform/error.h"

namespace cg::test {

// Always the same items, in order.
class FixedItems : public GetGameItemStrategy {
    CG_CLASS(FixedItems, GetGameItemStrategy)
  public:
    // Public, so a test can fill or clear the list after the behaviour is added and the next
    // update sees the change.
    std::vector<GameItem> items;
    // Assigns instead of appending, so whatever the caller already had in its list is replaced.
    void addToList(std::vector<GameItem>& list) override { list = items; }
    static void describe(ClassBuilder<FixedItems>&) {}
};
CG_DEFINE_CLASS(FixedItems)

namespace {

class ItemStrategyTest : public BattleSceneTest {
  protected:
    // Both hooks are static and would outlive the test. Clearing them here also covers a test that
    // stops early at a failed ASSERT, which would otherwise leave a hook holding references to
    // dead locals.
    ~ItemStrategyTest() override {
        GetCurrentRelicSource::allRelics = nullptr;
        GetGameItemStrategy::itemPasses = nullptr;
    }
};

// Three groups of two need six items, but the inner strategy has four. The first four slots take
// them in order and the last two start again from the front, giving Rock and Slime, Ghost and
// Knight, then Rock and Slime.
TEST_F(ItemStrategyTest, GroupsTakeDistinctItemsFirstThenRepeats) {
    GameObject& holder = makeObject("Strategies");
    auto& inner = holder.addBehaviour<FixedItems>();
    for (const char* name : {"Rock", "Slime", "Ghost", "Knight"})
        inner.items.push_back(GameItem{ResourceLoader::getPrefabNoWarning(name), {}, {}, {}});
    auto& groups = holder.addBehaviour<GetItemGroup>();
    groups.strategy = &inner;
    groups.condition_Count = 3;
    const std::vector<GameItem>& result = groups.updateAndget();
    ASSERT_EQ(result.size(), 3u);
    std::vector<std::string> names;
    for (const GameItem& g : result) {
        ASSERT_EQ(g.group.size(), 2u);
        for (const GameItem& item : g.group) names.push_back(item.prefab->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Rock", "Slime", "Ghost", "Knight", "Rock", "Slime"}));

    inner.items.clear();
    // Caught by hand because the message is compared as well as the type; ADD_FAILURE reports the
    // case where nothing is thrown.
    try {
        groups.updateResult();
        ADD_FAILURE() << "no error";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "items 元素个数为0");
    }
    EXPECT_THROW(groups.getAllItems(), GameError);
}

// The full list and the scene's own list of the stage's enemies must agree on the single Slime,
// although an ordinary update at this point yields nothing.
TEST_F(ItemStrategyTest, TheEnemyStrategyListsEveryEnemyOfItsList) {
    startBattle("Stage_Turns");
    auto* enemies = sc().readyEnemy.get();
    ASSERT_NE(enemies, nullptr);
    std::vector<GameItem> all = enemies->getAllItems();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].prefab->name(), "Slime");
    auto stageEnemies = sc().getAllEnemiesThisStage();
    ASSERT_EQ(stageEnemies.size(), 1u);
    EXPECT_EQ(stageEnemies[0]->name(), "Slime");
    // Outside a wave's middle it brings nothing.
    EXPECT_TRUE(enemies->updateAndget().empty());
}

// Asking for more cards than exist must give each one once instead of repeating any. The catalogue
// test expects Knight and Mage at rarity 1 and Squire at rarity 2, so a count of 20 runs out after
// a handful.
TEST_F(ItemStrategyTest, CardsDrawnByChapterInOneCallAreDistinctLevelOneCards) {
    startBattle("Stage_Turns");
    auto& cards = makeObject("Cards").addBehaviour<GetCardItemByChapter>();
    cards.chapter1percent = {1, 1, 1};
    cards.condition_Count = 20;
    // Counts the cards that can be drawn: level-one cards of rarities 1 to 3, matching the three
    // weights above.
    std::size_t levelOne = 0;
    for (const auto& [rarity, list] : PieceCatalogue::Rarity_Level1CardsDicCopy())
        if (rarity >= 1 && rarity <= 3) levelOne += list.size();
    // With fewer than two cards the pairwise comparison below would have nothing to compare.
    ASSERT_GT(levelOne, 1u);
    const std::vector<GameItem>& drawn = cards.updateAndget();
    EXPECT_EQ(drawn.size(), levelOne);
    // Compares prefab pointers, so the same template drawn twice fails even if the items differ
    // elsewhere.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) EXPECT_NE(drawn[i].prefab, drawn[j].prefab);
    // A chapter without weights offers nothing.
    StageStanding::chapter = 2;
    EXPECT_TRUE(cards.updateAndget().empty());
    // The chapter is static state, so it is put back for later tests. The check before it is an
    // EXPECT, which does not return early, so this line is still reached when it fails.
    StageStanding::reset();
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// Compares generators by address: inside a battle both calls must give the very same object, so
// draws made through either one advance a single sequence.
TEST_F(ItemStrategyTest, AuthoredListsDrawFromTheBattlesGenerator) {
    startBattle("Stage_Turns");
    EXPECT_EQ(&BattleRandom::get(), &sc().RandomValueGenerator());
    // Kept only for its address. The scene is destroyed below, so this pointer must not be
    // dereferenced afterwards.
    Random* battle = &sc().RandomValueGenerator();
    engine->destroy(sc().gameObject());
    frames(1);
    EXPECT_NE(&BattleRandom::get(), battle);  // outside a battle the process-wide generator stands in
}

}  // namespace
}  // namespace cg::test

namespace cg::test {
namespace {

// Gives one name per item, taking the first that is set of prefab, piece and object, or "-" when
// none is. The object branch casts without a check, so it may only be used on items whose object
// is a GameObject.
std::vector<std::string> itemNames(const std::vector<GameItem>& items) {
    std::vector<std::string> out;
    for (const GameItem& item : items) {
        if (item.prefab)
            out.push_back(item.prefab->name());
        else if (NotFloor* piece = item.piece.get())
            out.push_back(piece->PrefabName());
        else if (Object* object = item.object.get())
            out.push_back(static_cast<GameObject*>(object)->name());
        else
            out.push_back("-");
    }
    return out;
}

// The sources over folders and panels: what each offers, and none of them lists "every item".
TEST_F(ItemStrategyTest, TheFolderAndPanelSourcesOfferWhatThePlayerCanHaveOrHolds) {
    startBattle("Stage_Hand");
    // The order in which the cards are added is the order expected from the deck source below.
    DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning("Knight"));
    DeckPanel::createAndAddDeckCard(*ResourceLoader::getPrefabNoWarning("Mage"));
    GameObject& relic = makeObject("OldMap");
    GameObject& holder = makeObject("Strategies");
    auto& fromDeck = holder.addBehaviour<GetNotFloorItemSouces>();
    auto& fromElsewhere = holder.addBehaviour<GetNotFloorItemSouces>();
    fromElsewhere.dataSouce = 1;
    auto& held = holder.addBehaviour<GetCurrentRelicSource>();
    auto& startRelics = holder.addBehaviour<GetStartRelicSource>();
    auto& blessings = holder.addBehaviour<GetForeverBlessingResource>();

    // Strategies are held by base pointer, so one loop can put each kind through the same two
    // checks: the names it offers, and the error when asked for every item.
    struct Case {
        const char* what;
        GetGameItemStrategy* strategy;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        {"the deck", &fromDeck, {"Knight", "Mage"}},
        {"another source", &fromElsewhere, {}},
        {"no relic panel", &held, {}},
        {"relic templates without \"_\"", &startRelics, {"OldMap"}},
        {"blessing templates without \"_\"", &blessings, {"LuckyCoin"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemNames(c.strategy->updateAndget()), c.offered) << c.what;
        EXPECT_THROW(c.strategy->getAllItems(), GameError) << c.what;
    }

    // With the hook unset the same strategy offered nothing; now it must offer exactly what the
    // hook returns. The lambda refers to a local, so the hook is cleared right after use.
    GetCurrentRelicSource::allRelics = [&] { return std::vector<Object*>{&relic}; };
    EXPECT_EQ(itemNames(held.updateAndget()), (std::vector<std::string>{"OldMap"}));
    GetCurrentRelicSource::allRelics = nullptr;

    // The type filter and the conditions keep what they pass, for every kind.
    GetGameItemStrategy::itemPasses = [](const GetGameItemStrategy&, const GameItem& item) {
        return !item.piece || item.piece->PrefabName() != "Knight";
    };
    EXPECT_EQ(itemNames(fromDeck.updateAndget()), (std::vector<std::string>{"Mage"}));
    GetGameItemStrategy::itemPasses = nullptr;
}

}  // namespace
}  // namespace cg::test
