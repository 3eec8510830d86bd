/*
 * Checks the archive file layer against real files in a temporary data root: the paths it builds,
 * a save, load, replace and delete cycle, and its answers to damaged or absent files. Loading has
 * two stages that fail differently, the save file encoding first and the archive text inside it
 * second, and the damage cases hit one stage each.
 */
#include "persistence/game_archive_files.h"

#include <gtest/gtest.h>

#include <string>

#include "persistence/save_file.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace cg {
namespace {

// Points the data root at a fresh directory for each test. The override is cleared in the
// destructor body, which runs before dir is destroyed, so the root does not name a directory that
// is already gone.
class GameArchiveFilesTest : public ::testing::Test {
  protected:
    GameArchiveFilesTest() { files::setDataRoot(dir.path()); }
    ~GameArchiveFilesTest() override { files::clearDataRootOverride(); }
    test::TempDir dir;
};

TEST_F(GameArchiveFilesTest, NamesLieUnderTheDataRoot) {
    const auto archive = dir.path() / "Archive";
    EXPECT_EQ(GameArchiveFiles::BATTLEFIELD_DIRECTORY(), archive);
    EXPECT_EQ(GameArchiveFiles::ADVENTURE_DIRECTORY(), archive / "ADVENTURE");
    EXPECT_EQ(GameArchiveFiles::BATTLEFIELD_FILE(), archive / "Battlefield.txt");
    EXPECT_EQ(GameArchiveFiles::BATTLEFIELD_FIRSTTURN_FILE(), archive / "Battlefield_FirstTurn.txt");
    EXPECT_EQ(GameArchiveFiles::UNLOCKEDTHING_PREFABNAMES_FILE(), archive / "UnlockThing.txt");
    EXPECT_EQ(GameArchiveFiles::FOREVER_BLESSING_FILE(), archive / "ForeverBlessing.txt");
    EXPECT_EQ(GameArchiveFiles::RELIC_FILE(), archive / "Relic.txt");
    EXPECT_EQ(GameArchiveFiles::ADVENTURE_DATA_FILE("Theme1"),
              archive / "ADVENTURE" / "AdventureData_Theme1.txt");
    EXPECT_EQ(GameArchiveFiles::STAGE_DATA_FILE("Theme1"), archive / "ADVENTURE" / "StageData_Theme1.txt");
    EXPECT_EQ(GameArchiveFiles::STAGE_GROUP_DATA_FILE("Theme1"),
              archive / "ADVENTURE" / "StageGroupData_Theme1.txt");
}

// Follows one file from absent to saved, replaced and deleted. An absent file loads as an empty
// optional, not as an error.
TEST_F(GameArchiveFilesTest, SaveLoadAndClean) {
    const auto file = GameArchiveFiles::BATTLEFIELD_FILE();
    EXPECT_FALSE(GameArchiveFiles::IsBattlefieldArchiveExist());
    EXPECT_EQ(GameArchiveFiles::loadJson(file), std::nullopt);
    EXPECT_FALSE(GameArchiveFiles::loadToArchive(file).has_value());

    Archive archive;
    archive.Add("名字", "卡牌");
    archive.Add("n", 3);
    log::LogCapture capture;
    GameArchiveFiles::saveJson(archive.toJson(), file);  // creates the directory
    EXPECT_TRUE(capture.contains(log::Level::Info, "BATTLEFIELD_ARCHIVE_DIRECTORY=" +
                                                       GameArchiveFiles::BATTLEFIELD_DIRECTORY().string()));
    EXPECT_TRUE(GameArchiveFiles::IsFileExists(file));
    EXPECT_TRUE(GameArchiveFiles::IsBattlefieldArchiveExist());
    // Compares the raw bytes on disk with the encoder's output, so the file holds the encoded
    // record and not plain text. The keys stand in the order they were added, and the number 3 is
    // written without quotes.
    EXPECT_EQ(files::read(file), encodeSaveFile(R"({"名字":"卡牌","n":3})"));
    EXPECT_EQ(GameArchiveFiles::loadJson(file), R"({"名字":"卡牌","n":3})");
    auto loaded = GameArchiveFiles::loadToArchive(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->get<int>("n"), 3);

    GameArchiveFiles::saveJson("{}", file);  // replaces
    EXPECT_EQ(GameArchiveFiles::loadJson(file), "{}");

    GameArchiveFiles::cleanFile(file);
    EXPECT_FALSE(GameArchiveFiles::IsFileExists(file));
    GameArchiveFiles::cleanFile(file);  // absent: nothing happens
}

TEST_F(GameArchiveFilesTest, DamagedFilesAreErrorsNamingThePath) {
    const auto file = GameArchiveFiles::RELIC_FILE();
    // Written without encodeSaveFile, so the decoding stage refuses it. The rfind below, limited
    // to position 0, demands that the message starts with the path.
    files::writeAtomic(file, "not a save file");
    try {
        GameArchiveFiles::loadJson(file);
        FAIL() << "a damaged file was read";
    } catch (const GameError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": save file: ", 0), 0u) << e.what();
    }

    // This record is well formed and only its text is broken: it ends in ':' instead of a closing
    // brace. Decoding succeeds, the archive reader throws, and its message is compared whole.
    files::writeAtomic(file, encodeSaveFile(R"({"a":)"));
    try {
        GameArchiveFiles::loadToArchive(file);
        FAIL() << "a broken text was read";
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "必须以}结尾");
    }

    // A directory where the file should be is not a file.
    std::filesystem::create_directories(GameArchiveFiles::BATTLEFIELD_FILE());
    EXPECT_FALSE(GameArchiveFiles::IsBattlefieldArchiveExist());
    EXPECT_EQ(GameArchiveFiles::loadJson(GameArchiveFiles::BATTLEFIELD_FILE()), std::nullopt);
}

}  // namespace
}  // namespace cg
