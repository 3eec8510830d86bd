/*
 * Gives typed access to single keys of the shared preferences store, through four small helpers
 * that supply the defaults. Counters are stored as integers, names and the version log as text,
 * and the guide flag as an integer 0 or 1. The key strings are the storage format: changing one
 * makes the value already stored under it read as its default.
 */
#include "persistence/persistent_game_data.h"

#include <string_view>

#include "platform/preferences.h"

namespace cg {
namespace {

int readInt(const char* key) { return Preferences::shared().getInt(key, 0); }
void writeInt(const char* key, int value) { Preferences::shared().setInt(key, value); }
std::string readText(const char* key) { return Preferences::shared().getString(key, ""); }
void writeText(const char* key, const std::string& value) { Preferences::shared().setString(key, value); }

}  // namespace

int PersistentGameData::GoldCoin() { return readInt("GoldCoin"); }
void PersistentGameData::setGoldCoin(int value) { writeInt("GoldCoin", value); }
int PersistentGameData::SilverCoin() { return readInt("SilverCoin"); }
void PersistentGameData::setSilverCoin(int value) { writeInt("SilverCoin", value); }
int PersistentGameData::WinTimes() { return readInt("WinTimes"); }
void PersistentGameData::setWinTimes(int value) { writeInt("WinTimes", value); }
int PersistentGameData::FailTimes() { return readInt("FailTimes"); }
void PersistentGameData::setFailTimes(int value) { writeInt("FailTimes", value); }

std::string PersistentGameData::LatestAchiveMapName() { return readText("LatestAchiveMapName"); }
void PersistentGameData::setLatestAchiveMapName(const std::string& value) {
    writeText("LatestAchiveMapName", value);
}
std::string PersistentGameData::ArchiveVersionLog() { return readText("ArchiveVersionLog"); }
void PersistentGameData::setArchiveVersionLog(const std::string& value) { writeText("ArchiveVersionLog", value); }

// Only the last entry is compared, so returning to an older version is recorded again: "1_2" with
// version "1" becomes "1_2_1", while with version "2" it stays unchanged.
void PersistentGameData::logArchiveVersion(const std::string& version) {
    std::string log = ArchiveVersionLog();
    if (log.empty()) {
        setArchiveVersionLog(version);
        return;
    }
    std::string_view last(log);
    // Without a "_" the log is a single entry and is compared whole. A version must not contain
    // "_" itself, because only the part after its last "_" would be compared and the entry would
    // be appended on every call.
    if (std::size_t cut = last.rfind('_'); cut != std::string_view::npos) last = last.substr(cut + 1);
    if (last != version) setArchiveVersionLog(log + "_" + version);
}

// A missing key reads as 0 and so as false, as does any stored number other than 1.
bool PersistentGameData::IsPassGuide() { return readInt("IsPassGuide") == 1; }
void PersistentGameData::setIsPassGuide(bool value) { writeInt("IsPassGuide", value ? 1 : 0); }
std::string PersistentGameData::LatestChoosedStartRelicPrefabName() {
    return readText("LatestChoosedStartRelicPrefabName");
}
void PersistentGameData::setLatestChoosedStartRelicPrefabName(const std::string& value) {
    writeText("LatestChoosedStartRelicPrefabName", value);
}

}  // namespace cg
