#include "game/game_process.h"

#include <gtest/gtest.h>

#include "core/common_constants.h"
#include "core/resource_loader.h"
#include "game/battle_entry.h"
#include "game_fixture.h"
#include "support/error_text.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

TEST(GameProcessTest, TheCommonConstantsComeFromTheContentAndOutliveEveryBattle) {
    TempDir data;
    GameProcess process(fixtureOptions(data));
    CommonConstants* constants = CommonConstants::Single();
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(constants->gameObject().scene(), &process.engine().persistentScene());
    EXPECT_FLOAT_EQ(constants->EnemyPowerRisePercentEveryStage(), 0.1f);  // authored
    EXPECT_FLOAT_EQ(constants->EnemyPowerRisePercentIfTest(), 0.0f);      // not a test build
    enterBattle(process.engine(), {"Stage_Turns", "BattleRoot", std::nullopt});
    enterBattle(process.engine(), {"Stage_Hand", "BattleRoot", std::nullopt});
    EXPECT_EQ(CommonConstants::Single(), constants);
}

TEST(GameProcessTest, AContentWithoutCommonConstantsIsRefusedAndLeavesNothingBehind) {
    TempDir data;
    TempDir content;
    writeFile(content / "Prefabs/Floor.json", R"({"components": []})");
    GameOptions options;
    options.contentDirectories = {content.path()};
    options.dataDirectory = data.path();
    EXPECT_EQ(errorOf([&] { GameProcess process(options); }), "the content has no template CommonConstants");
    EXPECT_FALSE(ResourceLoader::isInitialized());
    EXPECT_EQ(CommonConstants::Single(), nullptr);
}

}  // namespace
}  // namespace cg::test
