/*
 * Runs enterBattle() in a whole GameProcess on fixture content. A valid entry must build the map
 * under its battle root in the scene Main, and a second one must replace it; a bad entry must be
 * refused with an exact message and leave no battle behind.
 */
#include "game/battle_entry.h"

#include <gtest/gtest.h>

#include "battle/battle_field_controller.h"
#include "battle/scene_controller.h"
#include "game_fixture.h"
#include "support/error_text.h"

namespace cg::test {
namespace {

TEST(BattleEntryTest, BuildsTheMapUnderTheRootInTheBattleScene) {
    TempDir data;
    // Declared after data, so the process is destroyed before its temporary directory.
    GameProcess process(fixtureOptions(data));
    enterBattle(process.engine(), {"Stage_Turns", "BattleRoot", std::nullopt});
    EXPECT_EQ(process.engine().activeScene().name(), "Main");
    ASSERT_NE(SceneController::SC(), nullptr);
    EXPECT_EQ(SceneController::SC()->prefabName, "Stage_Turns");
    // The map hangs below the battle root, so it does not count among the scene's roots further
    // down.
    EXPECT_EQ(SceneController::SC()->gameObject().parent(), &BattleFieldController::BC()->gameObject());
    EXPECT_EQ(SceneController::SC()->turnCount, -1);  // entered, not started
    EXPECT_FALSE(BattleFieldController::IsReloadGame());

    // A second entry replaces the first battle.
    enterBattle(process.engine(), {"Stage_Hand", "BattleRoot", std::nullopt});
    EXPECT_EQ(SceneController::SC()->prefabName, "Stage_Hand");
    // The application controller, the stage instantiator, the battle log, the snapshot manager,
    // the battle starter and the battle root.
    EXPECT_EQ(process.engine().activeScene().roots().size(), 6u);
}

TEST(BattleEntryTest, RefusesUnknownOrWrongTemplatesAndKeepsTheScene) {
    TempDir data;
    GameProcess process(fixtureOptions(data));
    struct Case {
        BattleEntry entry;
        const char* error;
    };
    // All cases share one process, so each also shows that the refusal before it left nothing
    // over. Each of the first five breaks one part of the entry; the last has a valid map and root
    // and fails on the relic alone.
    for (const Case& c : {
             Case{{"Nowhere", "BattleRoot", std::nullopt}, "no map template named Nowhere"},
             Case{{"Floor", "BattleRoot", std::nullopt},
                  "the template Floor is not a map (no SceneController)"},
             Case{{"Stage_Turns", "", std::nullopt},
                  "the map Stage_Turns names no battle root: give the stage"},
             Case{{"Stage_Turns", "Root?", std::nullopt}, "no battle root template named Root?"},
             Case{{"Stage_Turns", "Stage_Hand", std::nullopt},
                  "the template Stage_Hand is not a battle root (no BattleFieldController)"},
             Case{{"Stage_Turns", "BattleRoot", "NoRelic"}, "no relic template named NoRelic"},
         }) {
        EXPECT_EQ(errorOf([&] { enterBattle(process.engine(), c.entry); }), c.error);
        EXPECT_EQ(SceneController::SC(), nullptr);
        EXPECT_NE(process.engine().activeScene().name(), "Main");
    }
}

}  // namespace
}  // namespace cg::test
