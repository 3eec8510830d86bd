/*
 * Runs bot battles: the parsed arguments become GameOptions and SimOptions, the content is loaded
 * once, and the battles are then played in this process or spread over forked ones by playSimJobs.
 * Files go to the given data directory or to a scratch one that is removed however runSim is left,
 * by return or by exception. A caught signal ends the run early but in order, and shows in the
 * exit code.
 */
#include "sim_command.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <algorithm>
#include <thread>

#include "ending_signals.h"
#include "game/battle_sim.h"
#include "game/game_process.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/log.h"
#include "sim_jobs.h"

namespace cg::cli {
namespace {

// What the parser writes into. The policy stays text until runSim maps it, and an unset dataDir
// selects a scratch directory.
struct SimArguments {
    SimOptions sim;
    std::string policy;
    std::vector<std::filesystem::path> content;
    std::optional<std::filesystem::path> dataDir;
    bool logFile = false;
    int jobs = 0;  // 0: the machine's cores
};

// A fresh directory for the battles' files, so that the player's own saves and records stay
// untouched; removed at the end.
class ScratchDataDir {
  public:
    ScratchDataDir() {
        // mkdtemp replaces the six X in place, so it needs a writable buffer, and the path can be
        // taken only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "cardgame-sim-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw GameError("cannot make a scratch data directory under " + pattern);
        path_ = pattern;
    }
    ~ScratchDataDir() {
        // The overload with an error code does not throw on a failed removal, which a destructor
        // must not let out.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would remove the directory while the original still uses it.
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

void runSim(const SimArguments& args) {
    // A signal stops the run after the battle in play, so the scratch directory goes too.
    catchEndingSignals();
    log::setConsoleLevel(log::Level::Error);
    // Declared before the process, so it is destroyed after it: the directory goes only once the
    // GameProcess using it has ended.
    std::unique_ptr<ScratchDataDir> scratch;
    GameOptions options;
    options.contentDirectories = args.content;
    // Without the flag logDirectory keeps its default. With it, the value is an empty path under
    // --data-dir and files::dataRoot() otherwise, read here before the GameProcess is built.
    if (args.logFile)  // the scratch directory goes at the end: the log then goes to the per-user root
        options.logDirectory = args.dataDir ? std::filesystem::path() : files::dataRoot();
    if (args.dataDir) {
        options.dataDirectory = args.dataDir;
    } else {
        scratch = std::make_unique<ScratchDataDir>();
        options.dataDirectory = scratch->path();
    }
    options.seed = args.sim.seed;
    options.fast = true;
    std::unique_ptr<GameProcess> process;
    {
        log::LogCapture loading;  // content problems are logged as they are found
        try {
            process = std::make_unique<GameProcess>(options);
        } catch (const GameError& e) {
            // Prints only what the capture does not already hold as a logged error, so a problem
            // appears once.
            if (!loading.contains(log::Level::Error, e.what())) std::cerr << "error: " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    }
    SimOptions sim = args.sim;
    // The parser let through only "random" and "greedy", so the other branch means random.
    sim.policy = args.policy == "greedy" ? SimPolicy::Greedy : SimPolicy::Random;
    // Checked once here, before any process is forked.
    checkBattleEntry(sim.entry);
    // Forked children carry this function along but read their own copy of the flag, which is why
    // playSimJobs has to signal them.
    sim.stopRequested = [] { return endingSignal() != 0; };
    // hardware_concurrency may return 0 when the count is unknown; max turns that into one job.
    int jobs = args.jobs > 0 ? args.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // No job may be left without a battle: 3 runs on 8 cores make 3 jobs, and a single run is
    // played in this process without forking.
    jobs = std::min(jobs, sim.runs);
    if (jobs == 1) {
        BattleSim(*process, sim).playAll(std::cout);
    } else {
        // The lines files; each process's data directory goes under --data-dir or the scratch one.
        // The children inherit the signal handlers and stop at the same points.
        ScratchDataDir lines;
        playSimJobs(*process, sim, jobs, lines.path(), options.dataDirectory.value_or(lines.path()), std::cout);
    }
    // Comes after the results are printed. SIGINT (2) gives exit code 130 and SIGTERM (15) gives
    // 143. The exception is no GameError, so the callback's handler lets it pass.
    if (endingSignal() != 0) throw CLI::RuntimeError(128 + endingSignal());
}

}  // namespace

void addSimCommand(CLI::App& app) {
    auto args = std::make_shared<SimArguments>();
    CLI::App* cmd = app.add_subcommand("sim",
                                       "Bots play battles of one map in fast mode: one JSON line per battle, "
                                       "then a summary line");
    cmd->add_option("--map", args->sim.entry.map, "The map (stage template) to play")->required();
    cmd->add_option("--stage", args->sim.entry.stage,
                    "The battle root template, when the map's controller names none");
    cmd->add_option("--runs", args->sim.runs, "How many battles")
        ->required()
        ->check(CLI::Range(1, 1'000'000));
    cmd->add_option("--seed", args->sim.seed, "Seed of the first battle; battle r uses seed + r")->required();
    cmd->add_option("--policy", args->policy, "How the bot chooses: random or greedy")
        ->required()
        ->check(CLI::IsMember({"random", "greedy"}));
    cmd->add_option("--max-turns", args->sim.maxTurns, "Turns after which a battle counts as unfinished")
        ->default_val(200)
        ->check(CLI::Range(1, 1'000'000));
    // The range applies only to a value that was given; without the option jobs stays 0 and runSim
    // asks for the core count.
    cmd->add_option("--jobs", args->jobs,
                    "Processes to spread the battles over (default: the machine's cores); the lines "
                    "are the same as from one")
        ->check(CLI::Range(1, 256));
    cmd->add_option("--content", args->content,
                    "A content directory; may be given several times (default: the shipped content)");
    cmd->add_option_function<std::string>(
        "--data-dir", [args](const std::string& dir) { args->dataDir = dir; },
        "Where the battles' files go (default: a scratch directory removed at the end)");
    cmd->add_flag("--log-file", args->logFile,
                  "Also write the log to Log_<yyyy_MM_dd_HH_mm>.txt in the data root (the per-user one "
                  "when the battles use a scratch directory)");
    cmd->callback([args] {
        try {
            runSim(*args);
        } catch (const GameError& e) {
            // Errors from the scratch directory or from playSimJobs arrive here; a failed load was
            // already reported in runSim and passes as CLI::RuntimeError.
            std::cerr << "error: " << e.what() << '\n';
            throw CLI::RuntimeError(1);
        }
    });
}

}  // namespace cg::cli
