/*
 * Cuts the battles into contiguous shares, forks one child per share, waits for all of them and
 * then joins their line files in job order while adding up the summary. Children get the loaded
 * content by the fork itself and report back only through their file and exit status. The parent
 * collects failures and throws after the lines are printed, so a failed share does not hide the
 * results of the others.
 */
#include "sim_jobs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "game/game_process.h"
#include "platform/error.h"
#include "platform/files.h"

namespace cg::cli {
namespace {

// A pid of -1 means not started or already waited for; only a positive one may be signalled.
struct Job {
    int first = 0;
    int count = 0;
    std::filesystem::path lines;
    pid_t pid = -1;
};

// The child's whole life: its own data directory, its battles, their lines; never returns.
[[noreturn]] void runChild(GameProcess& process, const SimOptions& options, const Job& job,
                           const std::filesystem::path& dataDir) {
    int code = 0;
    try {
        std::filesystem::create_directories(dataDir);
        // Changes the child's copy alone, since a fork has its own memory.
        files::setDataRoot(dataDir);
        std::ofstream out(job.lines);
        BattleSim(process, options).playRange(job.first, job.count, out);
        // Closed before the test, because a failed write of the last buffered bytes shows only
        // once the stream is flushed.
        out.close();
        if (!out) throw GameError("cannot write " + job.lines.string());
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        code = 1;
    }
    std::cerr << std::flush;
    // No exit handlers: the parent's objects are the parent's to end.
    _exit(code);
}

// Turns a waitpid status into the end of the failure sentence; the exit code and signal macros are
// valid only after their matching test.
std::string describeStatus(int status) {
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "ended abnormally";
}

}  // namespace

SimSummary playSimJobs(GameProcess& process, const SimOptions& options, int jobs,
                       const std::filesystem::path& linesDir, const std::filesystem::path& dataRoot,
                       std::ostream& out) {
    const auto begin = std::chrono::steady_clock::now();
    std::vector<Job> list;
    for (int i = 0; i < jobs; ++i) {
        Job job;
        // Each share starts where the one before ended, and sizes differ by at most one: 10
        // battles over 4 jobs start at 0, 2, 5 and 7 with counts 2, 3, 2 and 3. The product is
        // taken in long long so that it cannot overflow an int.
        job.first = static_cast<int>(static_cast<long long>(i) * options.runs / jobs);
        job.count = static_cast<int>(static_cast<long long>(i + 1) * options.runs / jobs) - job.first;
        job.lines = linesDir / ("job-" + std::to_string(i) + ".lines");
        list.push_back(job);
    }
    // Text still buffered at the fork would be copied into every child and could come out more
    // than once.
    out << std::flush;
    std::cerr << std::flush;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const pid_t pid = fork();
        if (pid < 0) throw GameError("cannot start a simulator process");
        // Only the parent gets past this line, as runChild ends in _exit.
        if (pid == 0) runChild(process, options, list[i], dataRoot / ("job-" + std::to_string(i)));
        list[i].pid = pid;
    }
    // A signal that asks this process to end reaches only it: pass the stop on to every child
    // (once), which then ends after its battle in play as a single process would.
    bool stopPassedOn = false;
    // Does nothing without a stopRequested function or before it says so. Children not yet waited
    // for are the ones signalled.
    auto passStopOn = [&] {
        if (stopPassedOn || !options.stopRequested || !options.stopRequested()) return;
        stopPassedOn = true;
        for (const Job& other : list)
            if (other.pid > 0) kill(other.pid, SIGTERM);
    };
    std::vector<std::string> failures;
    for (Job& job : list) {
        int status = 0;
        passStopOn();
        // The handlers are installed without restart, so a signal breaks the wait with EINTR; the
        // stop is then passed on and the same child waited for again. A child that ends before its
        // turn keeps its pid until it is waited for, so kill cannot hit an unrelated process.
        while (waitpid(job.pid, &status, 0) < 0) {
            if (errno != EINTR) throw GameError("lost a simulator process");
            passStopOn();
        }
        job.pid = -1;  // reaped: never signalled again
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            failures.push_back("the process of battles " + std::to_string(job.first) + " to " +
                               std::to_string(job.first + job.count - 1) + " " + describeStatus(status));
    }

    // A requested stop ends every process after its battle in play: fewer lines are no fault then.
    const bool stopped = options.stopRequested && options.stopRequested();
    SimSummary summary;
    for (const Job& job : list) {
        std::ifstream in(job.lines);
        std::string text;
        int read = 0;
        while (std::getline(in, text)) {
            // Parsing without exceptions yields a discarded value for malformed text. The line
            // itself is printed as read, not written anew from the parsed battle.
            SimBattle battle = SimBattle::fromJson(nlohmann::json::parse(text, nullptr, false));
            out << text << '\n';
            summary.add(battle);
            ++read;
        }
        // Catches a child that exited with 0 but left too few or too many lines; skipped once
        // another failure is known.
        if (read != job.count && failures.empty() && !stopped)
            failures.push_back("the process of battles " + std::to_string(job.first) + " to " +
                               std::to_string(job.first + job.count - 1) + " wrote " +
                               std::to_string(read) + " lines");
    }
    out << std::flush;
    // Only the first failure is reported, and no summary line is printed then.
    if (!failures.empty()) throw GameError(failures.front());
    summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    out << summary.toJson().dump() << '\n' << std::flush;
    return summary;
}

}  // namespace cg::cli
