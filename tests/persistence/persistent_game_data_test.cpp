/*
 * Checks the player's persistent counters, names and flags through the preferences store that
 * holds them. Values are set through PersistentGameData and then read back either the same way or
 * straight from the store by key, which pins both the behaviour and the stored key names.
 */
#include "persistence/persistent_game_data.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/preferences.h"
#include "support/temp_dir.h"

namespace cg {
namespace {

// Preferences keeps a shared instance, so it is reset after the data root moves and again before
// the root is released; otherwise values held from one test could show up in the next.
class PersistentGameDataTest : public ::testing::Test {
  protected:
    PersistentGameDataTest() {
        files::setDataRoot(dir.path());
        Preferences::reset();
    }
    ~PersistentGameDataTest() override {
        Preferences::reset();
        files::clearDataRootOverride();
    }
    test::TempDir dir;
};

TEST_F(PersistentGameDataTest, AFreshProfileReadsItsDefaults) {
    EXPECT_EQ(PersistentGameData::GoldCoin(), 0);
    EXPECT_EQ(PersistentGameData::SilverCoin(), 0);
    EXPECT_EQ(PersistentGameData::WinTimes(), 0);
    EXPECT_EQ(PersistentGameData::FailTimes(), 0);
    EXPECT_EQ(PersistentGameData::LatestAchiveMapName(), "");
    EXPECT_EQ(PersistentGameData::ArchiveVersionLog(), "");
    EXPECT_FALSE(PersistentGameData::IsPassGuide());
    EXPECT_EQ(PersistentGameData::LatestChoosedStartRelicPrefabName(), "");
}

TEST_F(PersistentGameDataTest, ValuesAreStoredAtOnceUnderTheirKeys) {
    PersistentGameData::addWinTimes();
    PersistentGameData::addWinTimes();
    PersistentGameData::addFailTimes();
    PersistentGameData::setLatestAchiveMapName("Map_A");
    PersistentGameData::setIsPassGuide(true);
    Preferences::reset();  // read back from the file
    Preferences& store = Preferences::shared();
    EXPECT_EQ(store.getInt("WinTimes"), 2);
    EXPECT_EQ(store.getInt("FailTimes"), 1);
    // PlayTimes is the sum of the two counters: 2 wins and 1 failure give 3.
    EXPECT_EQ(PersistentGameData::PlayTimes(), 3);
    EXPECT_EQ(store.getString("LatestAchiveMapName"), "Map_A");
    EXPECT_EQ(store.getInt("IsPassGuide"), 1);
}

TEST_F(PersistentGameDataTest, OnlyAStoredOneIsAPassedGuide) {
    // Any stored number other than 1 reads as false, including 2 and -1, so the flag is not a
    // plain nonzero test.
    for (auto [stored, passed] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        Preferences::shared().setInt("IsPassGuide", stored);
        EXPECT_EQ(PersistentGameData::IsPassGuide(), passed) << stored;
    }
}

TEST_F(PersistentGameDataTest, TheVersionLogGainsTheVersionOnceAtItsEnd) {
    // Only the last entry counts. "1_0" contains a 1 but ends in 0, so it becomes "1_0_1", while
    // "0_1" stays as it is. An empty log gains "1" without a separator.
    for (auto [before, after] : {std::pair{"", "1"}, {"0", "0_1"}, {"1", "1"}, {"0_1", "0_1"}, {"1_0", "1_0_1"}}) {
        PersistentGameData::setArchiveVersionLog(before);
        PersistentGameData::logArchiveVersion();
        EXPECT_EQ(PersistentGameData::ArchiveVersionLog(), after) << before;
    }
}

}  // namespace
}  // namespace cg
