/*
 * Checks what a game process sets up when it is constructed and what it leaves when it is
 * destroyed or fails to start: the log file, leftover temporary files, the common constants and
 * the resource loader. The process is held in an inner block where the effect of its end matters.
 * Loader and constants are reached through static accessors, so a process that left them behind
 * would disturb the tests after it.
 */
#include "game/game_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "battle/scene_controller.h"
#include "core/common_constants.h"
#include "core/resource_loader.h"
#include "game/battle_entry.h"
#include "game_fixture.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/error_text.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

// Looks only at the top level of the directory and knows a log by its "Log_" prefix.
std::vector<std::filesystem::path> logFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("Log_")) found.push_back(e.path());
    return found;
}

// Waits a frame before throwing, so the error comes out of a running task during a tick and not
// out of the call that starts it.
Task failing() {
    co_await nextFrame();
    throw GameError("最小值不能大于最大值");
}

TEST(GameProcessTest, WritesTheLogFileInTheDataRootOnlyWhenAsked) {
    TempDir data;
    log::setConsoleLevel(log::Level::Error);
    {
        // The fixture options set no log directory, so the error logged here must not create a
        // file.
        GameProcess quiet(fixtureOptions(data));
        log::error("not in any file");
    }
    EXPECT_TRUE(logFiles(data.path()).empty());

    GameOptions options = fixtureOptions(data);
    options.logDirectory = std::filesystem::path();  // the data root
    {
        GameProcess process(options);
        enterBattle(process.engine(), {"Stage_Turns", "BattleRoot", std::nullopt});
        SceneController::SC()->startTask(failing(), "probe");
        process.engine().tick();
        process.engine().tick();
    }
    // Logged after the process is gone; the text must be missing from the file, which shows that
    // the process detached its log on destruction.
    log::error("after the game");
    auto files = logFiles(data.path());
    ASSERT_EQ(files.size(), 1u);
    std::string text = files::read(files[0]).value();
    // An error from a task says which task failed, and on what.
    EXPECT_NE(text.find(":  probe (SceneController on "), std::string::npos) << text;
    EXPECT_NE(text.find("): 最小值不能大于最大值\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the game"), std::string::npos);
}

TEST(GameProcessTest, OpeningTheDataRootRemovesWhatEndedWritersLeft) {
    TempDir data;
    const auto stale = data / "Archive" / ("Battlefield.txt" + files::temporarySuffix(999999999));
    files::writeAtomic(stale, "half a battle");
    // Constructing the process is the whole action under test: the stale file must be gone before
    // any battle or tick.
    GameProcess process(fixtureOptions(data));
    EXPECT_FALSE(files::exists(stale));
}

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
    // The same pointer after two battles shows that the object was kept, not rebuilt with equal
    // values.
    EXPECT_EQ(CommonConstants::Single(), constants);
}

TEST(GameProcessTest, AContentWithoutCommonConstantsIsRefusedAndLeavesNothingBehind) {
    TempDir data;
    TempDir content;
    // One unrelated template is present, so the refusal is about the missing constants and not
    // about empty content.
    writeFile(content / "Prefabs/Floor.json", R"({"components": []})");
    GameOptions options;
    options.contentDirectories = {content.path()};
    options.dataDirectory = data.path();
    EXPECT_EQ(errorOf([&] { GameProcess process(options); }), "the content has no template CommonConstants");
    // A constructor that throws never reaches its class's destructor, so what it had already set
    // up must be undone on the way out.
    EXPECT_FALSE(ResourceLoader::isInitialized());
    EXPECT_EQ(CommonConstants::Single(), nullptr);
}

}  // namespace
}  // namespace cg::test
