#include <gtest/gtest.h>

#include <regex>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

TEST(FilesTest, AtomicWriteReplacesWholeFilesAndLeavesNoTemporaries) {
    TempDir dir;
    auto file = dir / "Archive" / "Battlefield.txt";
    files::writeAtomic(file, "old");
    files::writeAtomic(file, "new contents");
    EXPECT_EQ(files::read(file), "new contents");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / "Archive")) ++entries;
    EXPECT_EQ(entries, 1);
    files::append(file, "+");
    EXPECT_EQ(files::read(file), "new contents+");
    EXPECT_TRUE(files::remove(file));
    EXPECT_FALSE(files::exists(file));
    EXPECT_FALSE(files::read(file).has_value());
    files::writeAtomic(dir / "plain", "x");
    EXPECT_THROW(files::writeAtomic(dir / "plain" / "under-a-file", "x"), GameError);
}

TEST(FilesTest, DataRootHonoursTheOverride) {
    TempDir dir;
    files::setDataRoot(dir.path());
    EXPECT_EQ(files::dataRoot(), dir.path());
    files::clearDataRootOverride();
    EXPECT_NE(files::dataRoot(), dir.path());
}

TEST(PreferencesTest, ValuesPersistAndMissingKeysReadAsDefaults) {
    TempDir dir;
    {
        Preferences prefs(dir / "preferences.json");
        EXPECT_EQ(prefs.getInt("WinTimes"), 0);
        EXPECT_EQ(prefs.getString("LatestAchiveMapName", "none"), "none");
        prefs.setInt("SilverCoin", 120);
        prefs.setString("LatestAchiveMapName", "RogueMap_Theme1_Chapter1_Stage2");
    }
    Preferences again(dir / "preferences.json");
    EXPECT_EQ(again.getInt("SilverCoin"), 120);
    EXPECT_EQ(again.getString("LatestAchiveMapName"), "RogueMap_Theme1_Chapter1_Stage2");
    EXPECT_EQ(again.getInt("LatestAchiveMapName", 7), 7);  // a text is no integer
    again.deleteKey("SilverCoin");
    EXPECT_FALSE(Preferences(dir / "preferences.json").hasKey("SilverCoin"));
}

TEST(PreferencesTest, DamagedFileFallsBackToDefaultsAndIsKept) {
    TempDir dir;
    files::writeAtomic(dir / "preferences.json", "{not json");
    log::LogCapture logs;
    Preferences prefs(dir / "preferences.json");
    EXPECT_EQ(prefs.getInt("GoldCoin", 5), 5);
    EXPECT_TRUE(logs.contains(log::Level::Warning, "not a JSON object"));
    EXPECT_EQ(files::read(dir / "preferences.json.damaged"), "{not json");
}

TEST(LogTest, LogFileLinesCarryTheTimeAndEndWithCrLf) {
    TempDir dir;
    log::setConsoleLevel(log::Level::Error);
    auto path = log::enableLogFile(dir.path());
    log::warn("循环次数太多");
    log::disableLogFile();
    EXPECT_TRUE(
        std::regex_match(path.filename().string(), std::regex(R"(Log_\d{4}_\d{2}_\d{2}_\d{2}_\d{2}\.txt)")));
    auto text = files::read(path).value();
    EXPECT_TRUE(
        std::regex_match(text, std::regex(R"(\d{4}_\d{2}_\d{2}_\d{2}_\d{2}_\d{2}:  循环次数太多\r\n)")));
}

}  // namespace
}  // namespace cg::test
