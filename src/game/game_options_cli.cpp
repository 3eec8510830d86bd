/*
 * Binds command-line options to the fields of a caller's GameOptions. CLI11 writes them while it
 * parses, so that object must outlive the parse.
 */
#include "game/game_options_cli.h"

namespace cg::cli {

void addGameOptions(CLI::App& cmd, GameOptions& options) {
    cmd.add_option("--content", options.contentDirectories,
                   "A content directory; may be given several times, later ones add and replace by name "
                   "(default: the shipped content)");
    // A callback sets the optional field only when the option is given; otherwise it stays empty.
    cmd.add_option_function<std::string>(
        "--data-dir", [&options](const std::string& dir) { options.dataDirectory = dir; },
        "Where saves and preferences live (default: the per-user data directory)");
    cmd.add_option_function<std::uint64_t>(
        "--seed", [&options](std::uint64_t seed) { options.seed = seed; }, "Seed of every random source");
    cmd.add_flag("--fast", options.fast, "Animation durations 0");
}

void addLogFileOption(CLI::App& cmd, GameOptions& options) {
    // The empty path counts as set, and GameProcess reads it as the data root.
    cmd.add_flag_callback(
        "--log-file", [&options] { options.logDirectory = std::filesystem::path(); },
        "Also write the log to Log_<yyyy_MM_dd_HH_mm>.txt in the data root");
}

}  // namespace cg::cli
