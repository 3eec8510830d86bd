#pragma once
// PersistentGameData: what the player keeps between battles and runs, in the preferences store.
// Nothing is cached: every read asks the store and every write stores at once. A key that was
// never written reads as its default (0, or the empty text).
#include <string>

namespace cg {

class PersistentGameData {
  public:
    static int GoldCoin();
    static void setGoldCoin(int value);
    static int SilverCoin();
    static void setSilverCoin(int value);
    static int WinTimes();
    static void setWinTimes(int value);
    static int FailTimes();
    static void setFailTimes(int value);
    static int PlayTimes() { return WinTimes() + FailTimes(); }
    static void addWinTimes() { setWinTimes(WinTimes() + 1); }
    static void addFailTimes() { setFailTimes(FailTimes() + 1); }

    // The map of the last collected battlefield snapshot, or the tutorial stage that was left.
    static std::string LatestAchiveMapName();
    static void setLatestAchiveMapName(const std::string& value);
    // The save-format versions this profile was used with, joined by "_"; empty until the player
    // first entered.
    static std::string ArchiveVersionLog();
    static void setArchiveVersionLog(const std::string& value);
    // Records `version` at the end of the log unless it already ends with it.
    static void logArchiveVersion(const std::string& version = kArchiveVersion);
    // True only for a stored 1.
    static bool IsPassGuide();
    static void setIsPassGuide(bool value);
    static std::string LatestChoosedStartRelicPrefabName();
    static void setLatestChoosedStartRelicPrefabName(const std::string& value);

    // The current save-format version.
    static constexpr const char* kArchiveVersion = "1";
};

}  // namespace cg
