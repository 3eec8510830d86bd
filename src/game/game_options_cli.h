#pragma once
// The options every program shares, on a CLI11 command: the terminal tool and the desktop client.
#include <CLI/CLI.hpp>

#include "game/game_options.h"

namespace cg::cli {

// --content DIR (repeatable), --data-dir DIR, --seed N, --fast.
void addGameOptions(CLI::App& cmd, GameOptions& options);
// --log-file: the tools write the log file in the data root only when asked.
void addLogFileOption(CLI::App& cmd, GameOptions& options);

}  // namespace cg::cli
