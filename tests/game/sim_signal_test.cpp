// `cardgame sim` asked to end by a signal: the battle being played ends, the summary is written,
// the scratch data directory is removed, and the process ends by that signal.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "game_fixture.h"
#include "support/temp_dir.h"

namespace cg::test {
namespace {

#ifdef CARDGAME_CLI_PROGRAM
TEST(SimSignalTest, AnEndingSignalWritesTheSummaryAndRemovesTheScratchDirectory) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        TempDir tmp;  // the sim's scratch directory goes under TMPDIR
        int out[2];
        ASSERT_EQ(pipe(out), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            setenv("TMPDIR", tmp.path().c_str(), 1);
            std::string content = battleFixtureDir().string();
            execl(CARDGAME_CLI_PROGRAM, "cardgame", "sim", "--content", content.c_str(), "--map", "Map_Drive",
                  "--stage", "BattleRoot_Drive", "--runs", "1000000", "--seed", "1", "--policy", "random",
                  "--max-turns", "30", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* lines = fdopen(out[0], "r");
        char line[4096];
        ASSERT_NE(fgets(line, sizeof line, lines), nullptr);  // the first battle was played
        EXPECT_EQ(std::string(line).rfind("{\"run\":0", 0), 0u) << line;
        kill(child, signal);
        std::string last;
        while (fgets(line, sizeof line, lines)) last = line;
        fclose(lines);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(last.rfind("{\"runs\":", 0), 0u) << last;
        EXPECT_TRUE(std::filesystem::is_empty(tmp.path())) << "signal " << signal;
    }
}
#endif

}  // namespace
}  // namespace cg::test
