#pragma once
// `cardgame tui`: the game in a terminal.
#include <CLI/CLI.hpp>

namespace cg::cli {

void addTuiCommand(CLI::App& app);

}  // namespace cg::cli
