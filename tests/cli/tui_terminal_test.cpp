// The terminal game as a program in a pseudo-terminal: it gives the terminal back on every way
// out (a signal, a closed terminal) and never stays running without one.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/temp_dir.h"
#include "support/test_files.h"

namespace cg::test {
namespace {

using namespace std::chrono_literals;

// The game started in a 80 x 24 pseudo-terminal, its output gathered from the master side.
class TuiProgram {
  public:
    explicit TuiProgram(bool ignoreHangUp) {
        winsize size{};
        size.ws_row = 24;
        size.ws_col = 80;
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            if (ignoreHangUp) signal(SIGHUP, SIG_IGN);  // as under nohup
            setenv("TERM", "xterm-256color", 1);
            std::string content = (sourceDir() / "content").string();
            execl(CARDGAME_PROGRAM, CARDGAME_PROGRAM, "tui", "--content", content.c_str(), "--data-dir",
                  data_.path().c_str(), "--seed", "1", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TuiProgram() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
    }
    TuiProgram(const TuiProgram&) = delete;
    TuiProgram& operator=(const TuiProgram&) = delete;

    // Reads the output until it contains `text` or the time runs out.
    bool waitFor(const std::string& text, std::chrono::milliseconds limit = 20s) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (output_.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            readSome(50);
        }
        return true;
    }
    void readSome(int waitMs) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, waitMs) <= 0) return;
        char buffer[4096];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
    }
    // The exit status once the program ended within the limit; -1 when it still runs.
    int waitForExit(std::chrono::milliseconds limit = 10s) {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return status;
            }
            if (master_ >= 0) readSome(20);
            else std::this_thread::sleep_for(20ms);
        }
        return -1;
    }
    void closeTerminal() {
        close(master_);
        master_ = -1;
    }
    pid_t pid() const { return pid_; }
    const std::string& output() const { return output_; }

  private:
    TempDir data_;
    int master_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    std::string output_;
};

TEST(TuiTerminalTest, ASignalEndsTheGameAndGivesTheTerminalBack) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        TuiProgram game(false);
        ASSERT_TRUE(game.waitFor("q 退出")) << game.output();
        kill(game.pid(), sig);
        int status = game.waitForExit();
        ASSERT_NE(status, -1) << "still running after the signal";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself, not by the game";
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        // The alternate screen was left again (xterm's rmcup) and the cursor shown.
        EXPECT_NE(game.output().find("\x1b[?1049l"), std::string::npos);
    }
}

TEST(TuiTerminalTest, AClosedTerminalEndsTheGameEvenWithHangUpsIgnored) {
    TuiProgram game(true);
    ASSERT_TRUE(game.waitFor("q 退出")) << game.output();
    game.closeTerminal();
    int status = game.waitForExit();
    ASSERT_NE(status, -1) << "the game went on without its terminal";
    EXPECT_TRUE(WIFEXITED(status));
}

}  // namespace
}  // namespace cg::test
