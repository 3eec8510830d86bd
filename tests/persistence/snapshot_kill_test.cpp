// A process killed (SIGKILL) while it writes a snapshot file leaves the old file or the new one,
// never a torn one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "persistence/game_archive_files.h"
#include "persistence/save_file.h"
#include "platform/files.h"
#include "support/temp_dir.h"

namespace cg {
namespace {

// A snapshot-sized text (about 100 kB) made of one repeated letter.
std::string snapshotText(char letter) {
    std::string text = "{\"Floors\":[";
    for (int i = 0; i < 2000; ++i) text += std::string("{\"PrefabName\":\"") + std::string(20, letter) + "\"},";
    text.back() = ']';
    return text + "}";
}

TEST(SnapshotKillTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    test::TempDir dir;
    const auto file = dir.path() / "Archive" / "Battlefield.txt";
    const std::string a = snapshotText('a'), b = snapshotText('b');
    files::createDirectory(file.parent_path());
    GameArchiveFiles::saveJson(a, file);
    std::mt19937 random(7);
    for (int round = 0; round < 25; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes the two snapshots in turn until killed.
            for (int i = 0;; ++i) GameArchiveFiles::saveJson(i % 2 ? a : b, file);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        std::optional<std::string> text = GameArchiveFiles::loadJson(file);
        ASSERT_TRUE(text.has_value()) << "round " << round;
        EXPECT_TRUE(*text == a || *text == b) << "round " << round << ": a torn file of " << text->size();
    }
    // What the killed writers left beside the file goes when the data root is next opened.
    files::removeStaleTemporaries(dir.path());
    std::size_t others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path() != file) ++others;
    EXPECT_EQ(others, 0u);
}

}  // namespace
}  // namespace cg
