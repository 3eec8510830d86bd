/*
 * Checks the file helpers, the preferences and the log file against real files in a temporary
 * directory that each test makes for itself. Atomic writes pass through a temporary neighbour
 * whose name carries a process id, and two tests build such names by hand to stage a failing or
 * abandoned write. The data root override belongs to the whole process, so tests that set it also
 * clear it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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
    // The Archive directory does not exist yet; the write has to create it.
    files::writeAtomic(file, "old");
    files::writeAtomic(file, "new contents");
    EXPECT_EQ(files::read(file), "new contents");
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir / "Archive")) ++entries;
    // Just the file itself: a leftover temporary would make this 2.
    EXPECT_EQ(entries, 1);
    files::append(file, "+");
    EXPECT_EQ(files::read(file), "new contents+");
    EXPECT_TRUE(files::remove(file));
    EXPECT_FALSE(files::exists(file));
    EXPECT_FALSE(files::read(file).has_value());
    files::writeAtomic(dir / "plain", "x");
    // A plain file stands where a directory is needed, so the write must fail with an error.
    EXPECT_THROW(files::writeAtomic(dir / "plain" / "under-a-file", "x"), GameError);
}

// The directory iterator holds a descriptor of its own that is counted too. Comparing two results
// cancels it out.
std::size_t openDescriptors() {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

TEST(FilesTest, AFailedFlushClosesTheFileAndRemovesTheTemporary) {
    TempDir dir;
    auto file = dir / "Battlefield.txt";
    files::writeAtomic(file, "old");
    // The temporary name leads to /dev/null, which cannot be synced.
    auto temp = dir / ("Battlefield.txt" + files::temporarySuffix(::getpid()));
    // Uses the very name this process would pick, so the write opens the link, and the failure
    // comes at the sync, after the file was opened.
    std::filesystem::create_symlink("/dev/null", temp);
    const std::size_t before = openDescriptors();
    EXPECT_THROW(files::writeAtomic(file, "new"), GameError);
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_FALSE(std::filesystem::is_symlink(temp));
    // The target is replaced only after a successful sync, so the old contents survive.
    EXPECT_EQ(files::read(file), "old");
}

// The pid of a process that has ended.
long endedProcess() {
    // The child leaves through _exit, which skips the exit handlers and stream buffers it
    // inherited from the test process. It must also be waited for: until then an ended child
    // remains as a zombie and its pid still looks alive.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(FilesTest, TemporariesOfEndedProcessesAreRemovedWhenTheDataRootIsOpened) {
    TempDir dir;
    const long ended = endedProcess();
    const auto stale = dir / "Archive" / ("Battlefield.txt" + files::temporarySuffix(ended));
    const auto nestedStale = dir / "Archive" / "ADVENTURE" / ("StageData_1.txt" + files::temporarySuffix(ended));
    const auto own = dir / ("preferences.json" + files::temporarySuffix(::getpid()));
    // The parent process is still running, so its temporary may be in use and must stay.
    const auto live = dir / ("preferences.json" + files::temporarySuffix(::getppid()));
    // The last three are ordinary files, two of them with names that merely resemble a
    // temporary's.
    const std::vector<std::filesystem::path> kept = {own, live, dir / "notes.tmp", dir / "a.tmpx1",
                                                     dir / "Archive" / "Battlefield.txt"};
    for (const auto& f : kept) files::writeAtomic(f, "x");
    files::writeAtomic(stale, "half");
    files::writeAtomic(nestedStale, "half");
    files::setDataRoot(dir.path());
    files::openDataRoot();
    files::clearDataRootOverride();
    EXPECT_FALSE(files::exists(stale));
    EXPECT_FALSE(files::exists(nestedStale));
    for (const auto& f : kept) EXPECT_TRUE(files::exists(f)) << f;
    // A missing directory counts as nothing to remove, not as an error.
    EXPECT_EQ(files::removeStaleTemporaries(dir / "missing"), 0u);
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
    // The first object is gone by now, so these values can only come from the file.
    Preferences again(dir / "preferences.json");
    EXPECT_EQ(again.getInt("SilverCoin"), 120);
    EXPECT_EQ(again.getString("LatestAchiveMapName"), "RogueMap_Theme1_Chapter1_Stage2");
    EXPECT_EQ(again.getInt("LatestAchiveMapName", 7), 7);  // a text is no integer
    again.deleteKey("SilverCoin");
    // The earlier object is still alive here, so the deletion must have reached the file at once
    // and not at destruction.
    EXPECT_FALSE(Preferences(dir / "preferences.json").hasKey("SilverCoin"));
}

TEST(PreferencesTest, DamagedFileFallsBackToDefaultsAndIsKept) {
    TempDir dir;
    files::writeAtomic(dir / "preferences.json", "{not json");
    // Set up before the preferences are opened so that the warning about the file is caught.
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
    // The console level is Error, yet this warning is expected in the file: the level does not
    // filter the file.
    log::warn("循环次数太多");
    log::error("two\nlines");
    log::disableLogFile();
    EXPECT_TRUE(
        std::regex_match(path.filename().string(), std::regex(R"(Log_\d{4}_\d{2}_\d{2}_\d{2}_\d{2}\.txt)")));
    auto text = files::read(path).value();
    // regex_match covers the whole text, so nothing else may be in the file. A message of two
    // lines gets one time stamp, and its inner line break becomes CR LF as well.
    EXPECT_TRUE(std::regex_match(
        text, std::regex(R"(\d{4}_\d{2}_\d{2}_\d{2}_\d{2}_\d{2}:  循环次数太多\r\n\d{4}(_\d{2}){5}:  two\r\nlines\r\n)")))
        << text;
}

}  // namespace
}  // namespace cg::test
