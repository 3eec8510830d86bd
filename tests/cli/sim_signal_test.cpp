// `cardgame sim` ended by a signal: it stops after the battle in play and removes its scratch
// data directory, as at its normal end.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

using namespace std::chrono_literals;

TEST(SimSignalTest, ASignalStopsTheRunAndRemovesTheScratchDirectory) {
    TempDir tmp;
    pid_t pid = fork();
    if (pid == 0) {
        setenv("TMPDIR", tmp.path().c_str(), 1);
        freopen("/dev/null", "w", stdout);
        std::string content = (sourceDir() / "content").string();
        execl(CARDGAME_PROGRAM, CARDGAME_PROGRAM, "sim", "--map", "RogueMap_Theme1_Chapter1_Stage1", "--stage",
              "Stage_Rogue", "--runs", "100000", "--seed", "1", "--policy", "random", "--content",
              content.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(pid, 0);
    // Wait until the run made its scratch directory, then ask it to end.
    auto scratchExists = [&] { return !std::filesystem::is_empty(tmp.path()); };
    for (int i = 0; i < 400 && !scratchExists(); ++i) std::this_thread::sleep_for(25ms);
    ASSERT_TRUE(scratchExists());
    std::this_thread::sleep_for(300ms);
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "the scratch directory was left behind";
}

}  // namespace
}  // namespace cg::test
