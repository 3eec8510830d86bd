#pragma once
// The options every program shares, on a CLI11 command: the terminal tool and the desktop client.
#include <CLI/CLI.hpp>

#include "game/game_options.h"

namespace cg::cli {

// --content DIR (repeatable), --data-dir DIR, --seed N, --fast.
void addGameOptions(CLI::App& cmd, GameOptions& options);

}  // namespace cg::cli
